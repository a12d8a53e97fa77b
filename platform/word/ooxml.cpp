/*
 * Finds or creates elements and attributes in a WordprocessingML tree while keeping the child
 * order the schema demands. Child looks a name up in one of the order lists and uses the names
 * after it to choose the insertion point, while Props handles the property element that has to
 * come first in its parent. A typical chain is Props, then Child with the list that fits the
 * parent, then Set on the result. Nothing is kept between calls: the changes live in the caller's
 * tree, and the returned handles point into it.
 */
#include "platform/word/ooxml.h"

#include <cstring>

namespace word::ooxml {

// Child relies on nothing but the position in a list, so a name added at the wrong place makes new
// elements land out of order. The header's extern declaration gives these const lists external
// linkage, and each array lives as long as its list.
const std::initializer_list<const char*> kPPrOrder = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
    "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
    "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
    "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};
const std::initializer_list<const char*> kRPrOrder = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
    "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden",
    "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs", "w:highlight", "w:u", "w:effect",
    "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout",
    "w:specVanish", "w:oMath"};
const std::initializer_list<const char*> kSectPrOrder = {
    "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz", "w:pgMar",
    "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt", "w:vAlign", "w:noEndnote",
    "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter", "w:docGrid", "w:printerSettings", "w:sectPrChange"};
const std::initializer_list<const char*> kStyleOrder = {
    "w:name", "w:aliases", "w:basedOn", "w:next", "w:link", "w:autoRedefine", "w:hidden", "w:uiPriority",
    "w:semiHidden", "w:unhideWhenUsed", "w:qFormat", "w:locked", "w:personal", "w:personalCompose",
    "w:personalReply", "w:rsid", "w:pPr", "w:rPr", "w:tblPr", "w:trPr", "w:tcPr", "w:tblStylePr"};
const std::initializer_list<const char*> kTcPrOrder = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd", "w:noWrap", "w:tcMar",
    "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"};
// Both spellings of the sides are listed, w:start beside w:left and w:end beside w:right, so
// either one gets a place.
const std::initializer_list<const char*> kBorderOrder = {"w:top",     "w:start",   "w:left",   "w:bottom",
                                                         "w:end",     "w:right",   "w:insideH", "w:insideV",
                                                         "w:tl2br",   "w:tr2bl"};
const std::initializer_list<const char*> kSettingsOrder = {
    "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
    "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
    "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
    "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
    "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
    "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
    "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
    "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves", "w:doNotTrackFormatting", "w:documentProtection",
    "w:autoFormatOverride", "w:styleLockTheme", "w:styleLockQFSet", "w:defaultTabStop"};

// An existing child is returned wherever it stands; only a new one is placed by the list. With
// w:pStyle and w:jc present, a new w:snapToGrid passes w:pStyle, which comes earlier in kPPrOrder,
// and goes in before w:jc.
pugi::xml_node Child(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order) {
  if (pugi::xml_node found = parent.child(name)) return found;
  const char* const* own = order.begin();
  while (own != order.end() && std::strcmp(*own, name) != 0) ++own;
  // A name the list does not hold has no known position, so it goes last.
  if (own == order.end()) return parent.append_child(name);
  // Before the first existing child that the schema puts after ours.
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    // The scan starts at own + 1, so siblings with earlier names, or with names not in the list,
    // are passed over.
    for (const char* const* later = own + 1; later != order.end(); ++later)
      if (std::strcmp(c.name(), *later) == 0) return parent.insert_child_before(name, c);
  }
  return parent.append_child(name);
}

pugi::xml_node Props(pugi::xml_node node, const char* name) {
  if (pugi::xml_node found = node.child(name)) return found;
  return node.prepend_child(name);
}

void Set(pugi::xml_node node, const char* attribute, const std::string& value) {
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) a = node.append_attribute(attribute);
  a.set_value(value.c_str());
}

}  // namespace word::ooxml
