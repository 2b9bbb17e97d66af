/*
 * Checks reading the view box from an SVG's root tag, and rewriting that tag so another part of
 * the picture fills a given pixel size.
 */
#include "platform/svg_root.hpp"

#include <gtest/gtest.h>

namespace qs {
namespace {

TEST(SvgViewBox, ReadsTheRootViewBoxOnly) {
  // Refused in turn: no view box, zero width, three numbers instead of four, and a view box on an
  // inner element only.
  EXPECT_FALSE(svgViewBox("<svg width='3'/>"));
  EXPECT_FALSE(svgViewBox("<svg viewBox='0 0 0 10'/>"));
  EXPECT_FALSE(svgViewBox("<svg viewBox='0 0 10'/>"));
  EXPECT_FALSE(svgViewBox("<svg width='3'><g viewBox='0 0 5 5'/></svg>"));
  // Commas, spaces and exponents are all accepted: 4e1 reads as 40.
  const auto box = svgViewBox("<?xml version='1.0'?>\n<svg xmlns='x'\n viewBox=\"-1.5,2 30 4e1\"><g/></svg>");
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->x, -1.5);
  EXPECT_DOUBLE_EQ(box->y, 2);
  EXPECT_DOUBLE_EQ(box->width, 30);
  EXPECT_DOUBLE_EQ(box->height, 40);
}

TEST(SvgFramedOn, ReplacesOnlyWhatFramesThePicture) {
  // The '>' inside the quoted note must not end the tag, and the rect's own width and height must
  // survive.
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width=\"800\" data-note='a > b' height='480' "
      "preserveAspectRatio='xMinYMin' viewBox='0 0 800 480'><rect width='8' height='8'/></svg>";
  const auto framed = svgFramedOn(svg, {0, 120.5, 800, 60}, 1800, 135);
  ASSERT_TRUE(framed);
  EXPECT_EQ(*framed,
            "<svg xmlns='http://www.w3.org/2000/svg' data-note='a > b' width=\"1800\" height=\"135\" "
            "viewBox=\"0 120.5 800 60\" preserveAspectRatio=\"none\"><rect width='8' height='8'/></svg>");
  const auto box = svgViewBox(*framed);
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->y, 120.5);
}

TEST(SvgFramedOn, AFrameReadsBackAsTheSameNumbers) {
  // Thirds have no short decimal form, so exact equality below requires enough digits to be
  // written.
  const Rect view{-1.0 / 3, 1e-7, 2.0 / 3 * 1000, 123456.789};
  const auto framed = svgFramedOn("<svg viewBox='0 0 4 4'/>", view, 3, 3);
  ASSERT_TRUE(framed);
  const auto box = svgViewBox(*framed);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x, view.x);
  EXPECT_EQ(box->y, view.y);
  EXPECT_EQ(box->width, view.width);
  EXPECT_EQ(box->height, view.height);
}

TEST(SvgFramedOn, KeepsASelfClosingRootClosed) {
  EXPECT_EQ(svgFramedOn("<svg viewBox='0 0 4 4'/>", {1, 1, 2, 2}, 3, 3),
            "<svg width=\"3\" height=\"3\" viewBox=\"1 1 2 2\" preserveAspectRatio=\"none\"/>");
}

TEST(SvgFramedOn, AnUnreadableRootIsRefused) {
  for (const char* svg : {"<g/>", "<svg width=3>", "<svg width='3>", "<svgx a='1'>", "<svg a='1'"})
    EXPECT_FALSE(svgFramedOn(svg, {0, 0, 1, 1}, 1, 1)) << svg;
}

}  // namespace
}  // namespace qs
