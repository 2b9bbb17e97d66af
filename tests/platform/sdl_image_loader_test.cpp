#include "platform/sdl/sdl_image_loader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/png_file.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

// A 40x20 picture with a 2-unit clear margin round a red block.
constexpr const char* kBlock =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="2" y="2" width="36" height="16" fill="#ff0000"/></svg>)";

struct LoaderFiles : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("quarvel-loader-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string svg, png;
  LoaderFiles() {
    fs::create_directories(folder);
    svg = (folder / "block.svg").string();
    std::ofstream(svg) << kBlock;
    png = (folder / "block.png").string();
    writePng(Image(30, 10), png, nullptr);
  }
  ~LoaderFiles() override { fs::remove_all(folder); }
};

TEST_F(LoaderFiles, ReadsLocalAddressesOnlyAndSaysWhyOthersFail) {
  SdlImageLoader loader;
  for (const std::string& address : {svg, "file://" + svg, "file:" + svg}) {
    const auto image = loader.load(address);
    ASSERT_TRUE(image) << address << ": " << loader.error();
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 20);
  }
  EXPECT_FALSE(loader.load("https://example.invalid/block.svg"));
  EXPECT_NE(loader.error().find("not a local file"), std::string::npos) << loader.error();
  EXPECT_FALSE(loader.load((folder / "missing.svg").string()));
  EXPECT_NE(loader.error().find("cannot read"), std::string::npos) << loader.error();
}

// A large window gets vector pictures made once at its size on each axis, with the same edges in
// the same places, and says how dense they are; a bitmap file has only the pixels it has.
TEST_F(LoaderFiles, VectorPicturesAreMadeAtTheVectorScaleOfEachAxis) {
  SdlImageLoader loader;
  loader.setVectorScale({2.5, 2});
  const auto vector = loader.load(svg);
  ASSERT_TRUE(vector) << loader.error();
  EXPECT_EQ(vector->width, 100);
  EXPECT_EQ(vector->height, 40);
  EXPECT_DOUBLE_EQ(loader.pixelsPerUnit().x, 2.5);
  EXPECT_DOUBLE_EQ(loader.pixelsPerUnit().y, 2);
  EXPECT_EQ(vector->alphaAt(4, 3), 0);
  EXPECT_EQ(vector->alphaAt(5, 4), 255);
  EXPECT_EQ(vector->alphaAt(94, 35), 255);
  EXPECT_EQ(vector->alphaAt(95, 36), 0);
  const auto bitmap = loader.load(png);
  ASSERT_TRUE(bitmap) << loader.error();
  EXPECT_EQ(bitmap->width, 30);
  EXPECT_DOUBLE_EQ(loader.pixelsPerUnit().x, 1);
}

// What was decoded ahead is what a load gives; a hint for another address, or one made before
// the scale changed, is not taken for it.
TEST_F(LoaderFiles, APrefetchedPictureIsTheOneLoaded) {
  SdlImageLoader loader;
  loader.prefetch(svg);
  const auto ahead = loader.load(svg);
  ASSERT_TRUE(ahead) << loader.error();
  SdlImageLoader plain;
  EXPECT_EQ(ahead->rgba, plain.load(svg)->rgba);

  loader.prefetch(png);
  EXPECT_EQ(loader.load(svg)->width, 40);
  loader.prefetch(svg);
  loader.setVectorScale({2, 2});
  EXPECT_EQ(loader.load(svg)->width, 80);
  loader.prefetch("https://example.invalid/block.svg");
  EXPECT_FALSE(loader.load("https://example.invalid/block.svg"));
  EXPECT_NE(loader.error().find("not a local file"), std::string::npos);
}

}  // namespace
}  // namespace qs
