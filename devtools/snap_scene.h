// A window the snapshot tool draws: its PNG name, how to build it and its
// size (empty: the window's own size hint).
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

struct SnapScene {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> build;
  QSize size = {};
};

// The reference-value dialogs, each in its modes (snap_reference.cpp).
std::vector<SnapScene> ReferenceScenes();
// The input pages in their method variants (snap_pages.cpp).
std::vector<SnapScene> TerrainPageScenes();
// The frame-section pages (snap_frame_pages.cpp).
std::vector<SnapScene> FramePageScenes();
// The soil-crete and easy-shelf frame page (snap_kani.cpp).
std::vector<SnapScene> KaniPageScenes();
// The print preview window in its zoom entries (snap_preview.cpp).
std::vector<SnapScene> PreviewScenes();
// The explanation windows, each in its variants (snap_explain.cpp).
std::vector<SnapScene> ExplainScenes();
// The coefficient pickers and the vertical-layout aids (snap_aids.cpp).
std::vector<SnapScene> AidScenes();
// The unit-weight, strength, limit-state factor and reference-study pages
// (snap_materials.cpp).
std::vector<SnapScene> MaterialPageScenes();
// The rock-bolt, anchor, anchor-bar and bearing pages (snap_bolt_pages.cpp).
std::vector<SnapScene> BoltPageScenes();
// The stability, load and verified-section pages (snap_conditions.cpp).
std::vector<SnapScene> ConditionPageScenes();
// The result screens (snap_results.cpp).
std::vector<SnapScene> ResultScenes();
// The wait window and the drafting-export dialogs (snap_reports.cpp).
std::vector<SnapScene> ReportScenes();
// The reference-study result page (snap_kentou.cpp).
std::vector<SnapScene> KentouResultScenes();
// The GT-frame factor and layout pages (snap_gt_frame_pages.cpp).
std::vector<SnapScene> GTFrameFactorLayoutScenes();
// The GT-frame terrain pages and frame page (snap_gt_terrain_frame.cpp).
std::vector<SnapScene> GTTerrainFrameScenes();
// The main window at its default size on each step of every sample
// document's case, and of the walk "walk:FILE[:CASE[:DESIGN[:WxH|min]]]" names
// (snap_walk.cpp).
std::vector<SnapScene> WalkScenes();
std::vector<SnapScene> WalkScenes(const QString& spec);
