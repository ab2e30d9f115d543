// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window dragged through many zooms lets go of what they left once its zoom keeps still, and
// not after a single change of zoom; while dragged, its style keeps a bounded set of button
// pictures, and once let go, no more than its buttons show.
#include <vector>

#include "window_fixture.h"

namespace {

// Each size a zoom of its own, all of them larger than the restored window's least size.
void resizeThrough(tovask& window, const std::vector<QSize>& sizes) {
  for (const QSize& size : sizes) {
    window.resize(size);
    QCoreApplication::processEvents();
  }
}

QTimer* settling(tovask& window) {
  return window.findChild<QTimer*>(QStringLiteral("ZoomSettling"));
}

// As the window's single-shot timer times out once the zoom has kept still.
void keepStill(tovask& window) {
  settling(window)->stop();
  QMetaObject::invokeMethod(settling(window), "timeout", Qt::DirectConnection);
}

struct Resizing {
  const char* name;
  std::vector<QSize> sizes;
  bool keptStill;
  std::vector<QSize> sizesAfter;  // once kept still
  bool waitsToLetGo;
};

void PrintTo(const Resizing& row, std::ostream* out) {
  *out << row.name;
}

class ZoomLeftoversTest : public WindowTest, public ::testing::WithParamInterface<Resizing> {};

// The window waits to let go once its zoom has changed twice since it last let go, not before.
TEST_P(ZoomLeftoversTest, WindowWaitsToLetGoOnlyAfterADrag) {
  const Resizing& row = GetParam();
  ASSERT_NE(settling(window), nullptr);
  resizeThrough(window, row.sizes);
  if (row.keptStill) keepStill(window);
  resizeThrough(window, row.sizesAfter);
  EXPECT_EQ(settling(window)->isActive(), row.waitsToLetGo);
}

const std::vector<QSize> kDrag = {{1000, 700}, {1100, 780}, {1200, 860}};

// One zoom more, as when the window is maximized or restored, leaves little to let go of.
INSTANTIATE_TEST_SUITE_P(
    Resizings, ZoomLeftoversTest,
    ::testing::Values(
        Resizing{"OneNewZoom", {{1000, 700}}, false, {}, false},
        Resizing{"Dragged", kDrag, false, {}, true},
        Resizing{"DraggedThenKeptStill", kDrag, true, {}, false},
        Resizing{"KeptStillThenOneNewZoom", kDrag, true, {{1300, 940}}, false},
        Resizing{"KeptStillThenDraggedAgain", kDrag, true, {{1300, 940}, {1400, 1000}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
