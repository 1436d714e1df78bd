#pragma once
// The default preview: a modal dialog showing the prepared pages, each fit to the window.

#include <memory>
#include <string>

#include "report/PageModel.h"

class QDialog;

namespace korva::report {

/// The preview dialog, not yet shown (tests grab it; `ShowPreviewDialog` runs it). The
/// dialog keeps its own copy of the pages.
std::unique_ptr<QDialog> CreatePreviewDialog(const TPageModel& pages, const std::string& title);

/// Shows the preview maximised and modal; returns when it is closed.
void ShowPreviewDialog(const TPageModel& pages, const std::string& title);

}  // namespace korva::report
