/*
 * Writes pictures and property lists into a scratch folder, then loads them back by bare name as
 * images, textures, sprites and sheet frames. The tests go from pixels and alpha, through broken
 * input, to how long the caches keep things. Broken pictures are made by cutting or overwriting
 * bytes of a good PNG or of the two tiny JPEG strings above the fixture, so the offsets used there
 * depend on the exact layout of those strings.
 */
#include <fmt/core.h>

#include "Pictures.h"
#include "support/Stage.h"

namespace testing_support {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

/// Mid grey, 8 × 8: one quantisation table, two Huffman tables of one code each, and one empty block.
const std::string kJpeg = "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\1') +
                          "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00\x01"s +
                          std::string(16, '\0') + "\xFF\xC4\x00\x14\x10\x01"s + std::string(16, '\0') +
                          "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
/// The same in two scans, of the first coefficient and of the others.
const std::string kProgressiveJpeg = std::string(kJpeg)
                                         .replace(kJpeg.find("\xFF\xC0") + 1, 1, "\xC2")
                                         .replace(kJpeg.find("\xFF\xDA"), std::string::npos,
                                                  "\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x7F"
                                                  "\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00\x7F\xFF\xD9"s);

class PictureFiles : public Stage {
protected:
    // A failed ASSERT here ends this helper and not the test that called it, which goes on and
    // fails again at its first load.
    void save(const std::string& name, const Image& image) { ASSERT_TRUE(image.savePng(scratch.path() + name)); }

    // Describes one frame, two pixels wide, whose left edge is x. The texture is named without a
    // folder, so the picture has to be looked up beside the sheet.
    void saveSheet(const std::string& name, int x) {
        const ValueMap box{{"x", x}, {"y", 0}, {"width", 2}, {"height", 1}};
        ASSERT_TRUE(files::writePropertyList(
            scratch.path() + name, {{"texture", "sheet.png"}, {"frames", ValueMap{{fmt::format("at{}", x), box}}}}));
    }
};

TEST_F(PictureFiles, ImagesKeepTheFilesColoursAndTexturesPremultiplyThem) {
    // The image keeps red at full strength with alpha 128, while the texture holds {128, 0, 0,
    // 128}, which artOf reads as 'H'.
    save("half.png", Image(1, 1, kRed.withAlpha(128)));
    EXPECT_EQ(Image::load("half.png").value().pixel(0, 0), kRed.withAlpha(128));
    EXPECT_EQ(artOf(textures::load("half.png")->image()), Art{"H"});

    // JPEG bytes under a PNG name: the content has to choose the decoder. Pixel (7, 7) is the last
    // one of the 8 × 8 block.
    scratch.write("misnamed.png", kJpeg);
    EXPECT_EQ(Image::load("misnamed.png").value().pixel(7, 7), (Color{128, 128, 128}));
    scratch.write("progressive.jpg", kProgressiveJpeg);
    EXPECT_EQ(Image::load("progressive.jpg").value().pixel(7, 7), (Color{128, 128, 128}));
}

TEST_F(PictureFiles, BadPicturesGiveNoSpriteAndALogLine) {
    save("good.png", Image(20, 20, kRed));
    save("wide.png", Image(Image::kMaxSide + 1, 1));
    const std::string png = files::read("good.png").value();
    scratch.write("empty.png", "");
    scratch.write("text.png", "<html>Not found</html>");
    // The IEND chunk takes the last 12 bytes, so this cut also removes 8 bytes of the chunk before
    // it.
    scratch.write("cut.png", png.substr(0, png.size() - 20));
    // Skips the four letters of the type and the two bytes of zlib header, so the deflate data
    // itself is overwritten. The length stays the same.
    scratch.write("damaged.png", std::string(png).replace(png.find("IDAT") + 6, 8, "garbage!"));
    // Takes off the end marker and the single byte of coded data before it.
    scratch.write("cut.jpg", kJpeg.substr(0, kJpeg.size() - 3));
    // Height and width start five bytes after the frame marker, two bytes each; both become 0xF001
    // = 61441. The offsets found in kJpeg also fit kProgressiveJpeg below, because the two agree
    // in layout up to the first scan.
    scratch.write("huge.jpg", std::string(kJpeg).replace(kJpeg.find("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01"));
    // 65 536 blocks, and a byte of coded data in each scan.
    scratch.write("claims.jpg",
                  std::string(kProgressiveJpeg).replace(kJpeg.find("\xFF\xC0") + 5, 4, "\x08\x00\x08\x00"s));
    // The same claim, arithmetic-coded.
    scratch.write("claims-arithmetic.jpg", std::string(kProgressiveJpeg)
                                               .replace(kJpeg.find("\xFF\xC0") + 1, 1, "\xCA")
                                               .replace(kJpeg.find("\xFF\xC0") + 5, 4, "\x08\x00\x08\x00"s));
    // Each scan would cover every block again.
    const std::size_t scan = kProgressiveJpeg.rfind("\xFF\xDA");
    // Leaves out the two bytes of the end marker, so that copies can follow one another; the
    // marker is put back after the last. With the first scan, that makes 101 scans.
    const std::string lastScan = kProgressiveJpeg.substr(scan, kProgressiveJpeg.size() - 2 - scan);
    std::string manyScans = kProgressiveJpeg.substr(0, scan);
    for (int count = 0; count < 100; ++count) manyScans += lastScan;
    scratch.write("many-scans.jpg", manyScans + "\xFF\xD9");

    const auto sprite = Sprite::require("good.png");
    for (const char* name : {"missing.png", "wide.png", "empty.png", "text.png", "cut.png", "damaged.png", "cut.jpg",
                             "huge.jpg", "claims.jpg", "claims-arithmetic.jpg", "many-scans.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Sprite::create(name));
        // Nothing clears logLines between the names, so a name must not be part of an earlier one,
        // or an old line would satisfy this.
        EXPECT_THAT(logLines, Contains(HasSubstr(name)));
        EXPECT_THROW(NinePatch::require(name), MissingPicture);
        EXPECT_FALSE(sprite->setPicture(name));
        // A refused picture leaves the sprite with the one it had.
        EXPECT_EQ(sprite->size(), (Size{20, 20}));
    }
}

TEST_F(PictureFiles, TheCacheFollowsAFileThatArrivesChangesAndGoes) {
    // This miss must not be remembered, or the file saved next would not be found.
    EXPECT_FALSE(textures::load("late.png"));
    save("late.png", imageOf({"r"}));
    const auto first = textures::load("late.png");
    EXPECT_EQ(textures::load("late.png"), first);

    save("late.png", imageOf({"g"}));
    EXPECT_EQ(artOf(textures::load("late.png")->image()), Art{"g"});
    // The changed file gives a new texture; the one already handed out keeps its red pixel.
    EXPECT_EQ(artOf(first->image()), Art{"r"});

    files::remove(scratch.path() + "late.png");
    EXPECT_FALSE(textures::load("late.png"));
}

TEST_F(PictureFiles, OnlyUnusedTexturesAreDropped) {
    save("used.png", imageOf({"r"}));
    save("unused.png", imageOf({"g"}));
    const auto sprite = Sprite::require("used.png");
    // The strong pointer that load returns is gone after this statement, so the test itself no
    // longer keeps the texture alive.
    const Weak<Texture> unused = textures::load("unused.png");
    textures::dropUnused();
    EXPECT_FALSE(unused);
    EXPECT_EQ(textures::load("used.png"), sprite->frame().texture);
}

TEST_F(PictureFiles, SheetsFindTheirPictureBesideThemAndComeAndGoWhole) {
    files::createFolder(scratch.path() + "art");
    save("art/sheet.png", imageOf({"rgb"}));
    // The picture is 3 pixels wide: frames at 0 and 1 end at 2 and 3, but the one at 2 would end
    // at 4.
    for (const int x : {0, 1, 2}) saveSheet(fmt::format("art/{}.plist", x), x);

    EXPECT_TRUE(frames::addSheet("art/0.plist"));
    EXPECT_TRUE(frames::addSheet("art/1.plist"));
    EXPECT_FALSE(frames::addSheet("art/2.plist")) << "its frame overhangs the picture";
    EXPECT_FALSE(frames::addSheet("missing.plist"));
    frames::removeSheet("art/0.plist");

    EXPECT_FALSE(frames::find("at0"));
    EXPECT_EQ(frames::find("at1").area, (Rect{1, 0, 2, 1}));
    // The refused sheet left no frame behind, yet fromSheet still gives a sprite, of empty size.
    EXPECT_EQ(Sprite::fromSheet("at2")->size(), Size{});
}

}  // namespace
}  // namespace testing_support
