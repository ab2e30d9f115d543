// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design.h"

namespace window {
namespace {

// Fills the tables the widgets are built from: kWindow for the window itself and kControls with
// one row per control. Rectangles are in twips, 15 to a pixel, so Command1's 2175 by 615 comes to
// 145 by 41 pixels. A row's font holds only size and weight; designFont adds the family from
// kWindow. Several rows share the constants below, so changing one restyles each control that
// names it.
constexpr FontDesign kWindowFont{18, true};
// At 96 dots per inch 36 points are 48 pixels, in card boxes about 65 pixels wide and high.
constexpr FontDesign kCardFont{36, true};
constexpr FontDesign kRegular{18, false};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kPaleGreen{192, 255, 192};

}  // namespace

// The restored client area is 312 by 213 pixels, smaller than the layout: Label7 starts 6000 twips
// down, at pixel 400. The extern declaration in design.h gives this const external linkage;
// without it, the table would be visible in this file alone.
const WindowDesign kWindow{
    "Form1", {192, 255, 255}, 4680, 3195, "ＭＳ Ｐゴシック", kWindowFont,
};

// clang-format off
const std::array<ControlDesign, 12> kControls{{
//  name        kind                  text                                        left   top    width height  background              foreground        border alignment         font
  {"Label1",   ControlKind::Label,  "",                                         {0,     1000,  980,  980},  kPaleGreen,             kBlue,            true,  TextAlign::Centre, kCardFont},
  {"Label2",   ControlKind::Label,  "",                                         {0,     0,     975,  975},  Rgb{128, 128, 255},     std::nullopt,     true,  TextAlign::Centre, kCardFont},
  {"Label7",   ControlKind::Label,  "神経衰弱",                                 {1080,  6000,  2535, 735},  Rgb{192, 192, 255},     Rgb{0, 128, 0},   true,  TextAlign::Centre, {27.75, true}},
  {"Label8",   ControlKind::Label,  "混ぜ合わせを押して２枚めくり判定を押します。", {3840,  6240,  7575, 375},  std::nullopt,           kBlue,            false, TextAlign::Left,   kWindowFont},
  {"Command1", ControlKind::Button, "混ぜ合わせ",                               {1080,  6960,  2175, 615},  std::nullopt,           std::nullopt,     false, TextAlign::Centre, kRegular},
  {"Command2", ControlKind::Button, "判定",                                     {3600,  6960,  1215, 615},  std::nullopt,           std::nullopt,     false, TextAlign::Centre, kWindowFont},
  {"Label5",   ControlKind::Label,  "枚数(組)",                                 {5400,  6840,  1575, 495},  std::nullopt,           std::nullopt,     false, TextAlign::Centre, kWindowFont},
  {"Label3",   ControlKind::Label,  "",                                         {6960,  6840,  1095, 495},  kPaleGreen,             kBlue,            true,  TextAlign::Centre, kWindowFont},
  {"Label6",   ControlKind::Label,  "残り時間",                                 {5400,  7560,  1575, 495},  std::nullopt,           std::nullopt,     false, TextAlign::Centre, kWindowFont},
  {"Label4",   ControlKind::Label,  "",                                         {6960,  7560,  1095, 495},  Rgb{255, 192, 255},     kBlue,            true,  TextAlign::Centre, kWindowFont},
  {"Command3", ControlKind::Button, "もう一度",                                 {8640,  7080,  1815, 495},  std::nullopt,           std::nullopt,     false, TextAlign::Centre, kWindowFont},
  {"Label14",  ControlKind::Label,  "© 2026",                                    {10080, 7800,  1575, 495},  std::nullopt,           Rgb{0, 128, 128}, false, TextAlign::Centre, kRegular},
}};
// clang-format on

}  // namespace window
