// The chapter titles of the Word report.
#pragma once

#include <string>

namespace docout {
class WordPrintOut;
}

namespace PrintWordModule5 {

// Opens WrdS00.doc and writes the next chapter title ("3 限界状態設計",
// trimmed) into "#cno#"; with the engine too old only the template opens.
void SetWordChapterTitle(docout::WordPrintOut& WordPrnOut, const std::string& title);

}  // namespace PrintWordModule5

namespace PrintWordModule {

// The heading template WrdMidashi1.doc with "#L1#" as the next chapter
// title; nothing set when the engine is too old.
void WrdMidashi1(docout::WordPrintOut& WordPrnOut, const std::string& title);

}  // namespace PrintWordModule
