// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace window {

// The window's design as data: every control with its text, rectangle in twips, colours, border,
// alignment and font. The code that builds the widgets reads only this.

inline constexpr double kTwipsPerPixel = 15.0;

struct Rgb {
  int red, green, blue;
};

struct TwipsRect {
  double left, top, width, height;
};

enum class ControlKind { Label, Button };
enum class TextAlign { Left, Centre };

struct FontDesign {
  double points;
  bool bold;
};

struct ControlDesign {
  std::string_view name;
  ControlKind kind;
  std::string_view text;
  TwipsRect rect;
  std::optional<Rgb> background;  // none: a transparent label, or a button's own colour
  std::optional<Rgb> foreground;  // none: the default text colour
  bool border;                    // a single-line border
  TextAlign align;
  FontDesign font;
};

struct WindowDesign {
  std::string_view caption;
  Rgb background;
  double clientWidth, clientHeight;  // twips, of the restored window
  std::string_view fontFamily;       // every control's font family
  FontDesign font;                   // the window's font, for controls that name none of their own
};

extern const WindowDesign kWindow;
extern const std::array<ControlDesign, 12> kControls;

}  // namespace window
