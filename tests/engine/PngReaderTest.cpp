// The quick reader of baked PNG files gives what SDL's decoder gives, and leaves every other file to it.
#include "engine/FileUtils.h"
#include "engine/PngReader.h"
#include "engine/sdl/Pixels.h"
#include "support/EngineTest.h"

#include <libdeflate.h>

namespace qx {
namespace {

// Builds PNG files byte by byte, along with bare PNG and JPEG heads, and feeds them to the picture
// readers. PngFile filters its samples row by row through predicted, deflates them and wraps the
// parts with chunk; noise fills it with repeatable samples. Tests then spoil one thing at a time,
// in a field before bytes() is called or in the finished string. Pixels are compared between
// readPlainPng and decodeThroughSdl, while refusals, declared sizes and wholeness are checked on
// the bytes alone.
enum Filter : unsigned char { None, Sub, Up, Average, Paeth };

// Gives the value that a filter expects for a sample from its neighbours; the file stores only the
// difference. The neighbours come as ints so that sums don't wrap: 255 and 255 average to 255.
unsigned char predicted(Filter filter, int left, int up, int upLeft) {
    switch (filter) {
    case None: return 0;
    case Sub: return static_cast<unsigned char>(left);
    case Up: return static_cast<unsigned char>(up);
    case Average: return static_cast<unsigned char>((left + up) / 2);
    case Paeth: {
        const int base = left + up - upLeft;
        const int a = std::abs(base - left), b = std::abs(base - up), c = std::abs(base - upLeft);
        // The order of these tests settles ties as the PNG standard does: left, then up, then
        // upLeft. For left 10, up 20 and upLeft 15, base is 15 and the distances are 5, 5 and 0,
        // so 15 is predicted.
        return static_cast<unsigned char>(a <= b && a <= c ? left : b <= c ? up : upLeft);
    }
    }
    return 0;
}

std::string chunk(std::string_view type, std::string_view data) {
    std::string bytes(4, '\0');
    // The length is big-endian and counts the data alone: 13 bytes give 0, 0, 0, 13.
    for (int index = 0; index < 4; ++index) bytes[index] = static_cast<char>(data.size() >> (24 - 8 * index));
    bytes += type;
    bytes += data;
    // The checksum covers the type and the data but not the length, hence the skipped four bytes.
    const auto crc = libdeflate_crc32(0, bytes.data() + 4, bytes.size() - 4);
    for (int index = 0; index < 4; ++index) bytes += static_cast<char>(crc >> (24 - 8 * index));
    return bytes;
}

// A picture and the way it is to be written. samples must hold width * height * channels() bytes
// and filters at least one entry, since rows pick theirs by remainder.
struct PngFile {
    int width = 0, height = 0;
    int kind = 6;  // 6 RGBA, 2 RGB, 0 grey
    std::vector<unsigned char> samples;  // rows from the top, unfiltered
    std::vector<Filter> filters;         // by row, in turn
    int dataChunks = 1;
    std::string extra;        // chunks before the data
    // These two go only into the header; bytes() still lays the samples out as 8-bit rows in
    // order, so other values serve for files that are to be refused.
    int depth = 8, interlace = 0;

    int channels() const { return kind == 6 ? 4 : kind == 2 ? 3 : 1; }

    std::string bytes() const {
        const int stride = width * channels(), step = channels();
        std::string raw;
        for (int y = 0; y < height; ++y) {
            const Filter filter = filters[y % filters.size()];
            // Each row starts with its filter's number, so the order of the enumerators is part of
            // the file format.
            raw += static_cast<char>(filter);
            for (int x = 0; x < stride; ++x) {
                const auto at = [&](int column, int row) {
                    // Neighbours left of the first pixel or above the first row count as zero, as
                    // a reader must also take them.
                    return column < 0 || row < 0 ? 0 : int{samples[row * stride + column]};
                };
                // Neighbours are whole pixels apart, so the left one is step bytes back. The
                // difference is kept modulo 256: sample 5 with prediction 250 is stored as 11, and
                // 11 + 250 wraps back to 5.
                raw += static_cast<char>(at(x, y) - predicted(filter, at(x - step, y), at(x, y - 1), at(x - step, y - 1)));
            }
        }
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
        // The buffer is made for the worst case, then cut to the size that the compressor reports.
        std::string compressed(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
        compressed.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), compressed.data(), compressed.size()));
        libdeflate_free_compressor(compressor);

        std::string header(13, '\0');
        for (int index = 0; index < 4; ++index) {
            header[index] = static_cast<char>(width >> (24 - 8 * index));
            header[4 + index] = static_cast<char>(height >> (24 - 8 * index));
        }
        header[8] = static_cast<char>(depth), header[9] = static_cast<char>(kind), header[12] = static_cast<char>(interlace);
        std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + extra;
        // The added one rounds up, so no more than dataChunks pieces come out and the step is
        // never zero: 103 bytes in five chunks go as 21, 21, 21, 21 and 19. The cuts ignore row
        // ends, so a reader has to join the pieces before it unfilters.
        const std::size_t piece = compressed.size() / dataChunks + 1;
        for (std::size_t at = 0; at < compressed.size(); at += piece) file += chunk("IDAT", compressed.substr(at, piece));
        return file + chunk("IEND", "");
    }
};

// Noise with every alpha, fully clear and fully opaque pixels among it, so that each filter meets wrapping sums.
PngFile noise(int width, int height, int kind, std::vector<Filter> filters) {
    PngFile file{.width = width, .height = height, .kind = kind, .filters = std::move(filters)};
    // The fixed seed gives the same samples on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    file.samples.resize(std::size_t(width) * height * file.channels());
    for (std::size_t index = 0; index < file.samples.size(); ++index) {
        state = state * 1664525 + 1013904223;
        // The top byte is taken because the low bits of such a generator repeat quickly; the
        // lowest merely alternates.
        auto sample = static_cast<unsigned char>(state >> 24);
        // In RGBA each fourth sample is alpha: 59 becomes 0 and 201 becomes 255, while 60 to 200
        // stay as they are.
        if (kind == 6 && index % 4 == 3 && sample < 60) sample = 0;
        if (kind == 6 && index % 4 == 3 && sample > 200) sample = 255;
        file.samples[index] = sample;
    }
    return file;
}

class PngReaderTest : public EngineTest {};

TEST_F(PngReaderTest, EveryFilterAndBothKindsReadAsSdlReadsThem) {
    struct Case {
        const char* what;
        PngFile file;
    };
    // The picture one pixel wide has no left neighbour in any row, so there Paeth must come down
    // to the sample above.
    std::vector<Case> cases{
        {"RGBA, each filter in turn", noise(37, 23, 6, {None, Sub, Up, Average, Paeth})},
        {"RGB, each filter in turn", noise(41, 19, 2, {Paeth, Average, Up, Sub, None})},
        {"RGBA, Paeth alone", noise(64, 40, 6, {Paeth})},
        {"RGB, Paeth alone, one pixel wide", noise(1, 30, 2, {Paeth})},
        {"RGBA in five data chunks", noise(33, 33, 6, {Average, Paeth})},
    };
    // This changes whichever case is last, so a new case belongs before the five-chunk one.
    cases.back().file.dataChunks = 5;
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        const std::string bytes = file.bytes();
        const auto quick = readPlainPng(bytes);
        const auto general = decodeThroughSdl(bytes);
        ASSERT_TRUE(quick && general);
        EXPECT_EQ(quick->width, file.width);
        EXPECT_EQ(quick->height, file.height);
        EXPECT_EQ(quick->pixels, general->pixels);
    }
}

TEST_F(PngReaderTest, TheLoginScreensPicturesReadAsSdlReadsThem) {
    for (const char* name : {"images/Login3/loading_bg.jpg", "images/Login3/hero.png", "images/Login3/logo.png",
                             "images/Login3/guest_btn.png"}) {
        SCOPED_TRACE(name);
        const auto bytes = theFileUtils->read(name);
        ASSERT_TRUE(bytes);
        // The reader gets only the bytes, so the picture whose name ends in .jpg must be a plain
        // PNG inside to pass.
        const auto quick = readPlainPng(*bytes);
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->pixels, decodeThroughSdl(*bytes)->pixels);
    }
}

TEST_F(PngReaderTest, OtherKindsAndDamagedFilesAreLeftToSdl) {
    const auto withTransparentColour = [] {
        PngFile file = noise(8, 8, 2, {Sub});
        // For RGB this chunk holds one colour of three two-byte samples, hence six bytes. The
        // explicit length keeps the zeros, at which a plain literal would end.
        file.extra = chunk("tRNS", std::string(6, '\0'));
        return file;
    };
    const auto withGamma = [] {
        PngFile file = noise(8, 8, 6, {Up});
        file.extra = chunk("gAMA", std::string("\0\0\xb1\x8f", 4));
        return file;
    };
    const std::string good = noise(16, 16, 6, {Paeth}).bytes();
    std::string flipped = good;
    // The last 12 bytes are the end chunk and the 4 before them the data chunk's checksum, so 20
    // back is the first byte of the zlib stream's own closing checksum.
    flipped[flipped.size() - 20] ^= 0x40;  // within the data, so its chunk's checksum fails
    const auto withUnknownCritical = [] {
        PngFile file = noise(8, 8, 6, {None});
        // A capital first letter marks a chunk as critical: a reader that doesn't know it may not
        // skip it.
        file.extra = chunk("XYZW", "x");
        return file;
    };
    PngFile grey = noise(9, 7, 0, {Sub, Paeth});
    PngFile wide = noise(4, 4, 6, {None});
    wide.depth = 16;
    PngFile interlaced = noise(4, 4, 6, {None});
    interlaced.interlace = 1;

    // Cutting 12 bytes removes exactly the end chunk, whose length, type and checksum take 4 bytes
    // each, and leaves the data whole.
    for (const auto& [what, bytes] : std::vector<std::pair<const char*, std::string>>{
             {"grey", grey.bytes()},
             {"16 bits a sample", wide.bytes()},
             {"interlaced", interlaced.bytes()},
             {"a transparent colour", withTransparentColour().bytes()},
             {"gamma", withGamma().bytes()},
             {"an unknown critical chunk", withUnknownCritical().bytes()},
             {"a flipped bit", flipped},
             {"cut short", good.substr(0, good.size() / 2)},
             {"no end", good.substr(0, good.size() - 12)},
             {"not a PNG file", "GIF89a"},
         }) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(readPlainPng(bytes));
    }
    // What it leaves is still read, through SDL.
    const auto read = Image::decode(grey.bytes());
    ASSERT_TRUE(read);
    // Row 2, column 3 of a picture 9 wide is sample 21; its grey fills all three colours, with
    // full alpha.
    EXPECT_EQ(read->at(3, 2), (Color{grey.samples[2 * 9 + 3], grey.samples[2 * 9 + 3], grey.samples[2 * 9 + 3], 255}));
    // Leaving a file to SDL doesn't rescue a damaged one: both readers must refuse it.
    EXPECT_FALSE(Image::decode(flipped));
}

// A PNG file's signature and header, then its end: a few bytes that declare a picture of any size.
std::string pngHead(std::uint32_t width, std::uint32_t height) {
    std::string header(13, '\0');
    for (int index = 0; index < 4; ++index) {
        header[index] = static_cast<char>(width >> (24 - 8 * index));
        header[4 + index] = static_cast<char>(height >> (24 - 8 * index));
    }
    header[8] = 8, header[9] = 6;
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IEND", "");
}

// The start of a JPEG file up to its first scan: a JFIF segment, then the frame header with the size.
std::string jpegHead(std::uint16_t width, std::uint16_t height) {
    // High byte first: 640 becomes 2 and 128. The braces make a string of two characters, where
    // parentheses would mean a count and a fill character.
    const auto word = [](std::uint16_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    // Each segment length counts its own two bytes: 16 is 2 + 14, and 17 is 2 + 1 + 2 + 2 + 10.
    // The height comes before the width, and the extra FF before the first segment's marker is
    // padding that a measurer has to skip.
    return std::string("\xFF\xD8\xFF\xFF\xE0", 5) + word(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) +
           std::string("\xFF\xC0", 2) + word(17) + "\x08" + word(height) + word(width) +
           std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xDA", 12);
}

// A picture is measured by its head before it is decoded: one that declares more than the program ever shows is
// refused whichever decoder would read it, however few bytes it takes, and the largest that fits still reads.
TEST_F(PngReaderTest, APictureThatDeclaresMoreThanTheLimitIsRefusedBeforeItIsDecoded) {
    const int side = static_cast<int>(Image::MOST_SIDE);
    const auto row = [](int width, int height, int kind) {
        PngFile file{.width = width, .height = height, .kind = kind, .filters = {None}};
        file.samples.assign(std::size_t(width) * height * file.channels(), 90);
        return file.bytes();
    };
    // RGBA takes the quick reader and grey goes to SDL, so the limit is tried on both paths, once
    // across and once down.
    EXPECT_TRUE(Image::decode(row(side, 1, 6)));
    EXPECT_TRUE(Image::decode(row(1, side, 0)));
    for (const auto& [what, bytes] : std::vector<std::pair<const char*, std::string>>{
             {"one pixel too wide", row(side + 1, 1, 6)},
             {"one pixel too tall, for SDL's decoder", row(1, side + 1, 0)},
             {"24000 by 24000 in a few bytes", pngHead(24000, 24000)},
             {"the widest that a header can say", pngHead(0xFFFFFFFF, 1)},
             {"a JPEG file of 30000 by 20000", jpegHead(30000, 20000)},
             {"a picture of another kind", "GIF89a\x10\x27\x10\x27"},
         }) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Image::decode(bytes));
    }

    // Unequal sides show up a swap of width and height, and neither head holds picture data, so
    // the size must come from the header alone.
    const auto jpeg = Image::declaredSize(jpegHead(640, 480));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->across, 640u);
    EXPECT_EQ(jpeg->down, 480u);
    const auto png = Image::declaredSize(pngHead(24000, 16000));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->across, 24000u);
    EXPECT_EQ(png->down, 16000u);
    // The JPEG cut falls inside the frame header's length; the PNG cut comes right after the
    // width, before the height.
    for (const std::string& cut : {jpegHead(640, 480).substr(0, 24), pngHead(5, 5).substr(0, 20), std::string()})
        EXPECT_FALSE(Image::declaredSize(cut)) << cut.size();
}

// A kept picture is judged whole by its chunks, without inflating it: each way a file is damaged on a disk is told
// from a sound one, and a sound file of a kind that only SDL reads still passes.
TEST_F(PngReaderTest, APictureLooksWholeJustWhenItsChunksAreWhole) {
    const std::string good = noise(64, 64, 6, {Paeth}).bytes();
    std::string flipped = good;
    flipped[flipped.size() - 20] ^= 0x40;
    std::string lostPage = good;
    // As many zeros go in as bytes come out, so the chunk lengths still add up and only the
    // checksum can tell.
    lostPage.replace(lostPage.size() / 2, 64, 64, '\0');
    // The JPEG case has two bytes of scan and the end marker, far too little for a picture, yet it
    // passes: nothing is decoded here.
    for (const auto& [what, bytes, whole] : std::vector<std::tuple<const char*, std::string, bool>>{
             {"sound", good, true},
             {"grey, which SDL reads", noise(9, 7, 0, {Sub}).bytes(), true},
             {"a flipped bit", flipped, false},
             {"a lost page", lostPage, false},
             {"cut short", good.substr(0, good.size() / 2), false},
             {"no end", good.substr(0, good.size() - 12), false},
             {"a header and no data", pngHead(5, 5), false},
             {"more than is ever shown", pngHead(24000, 24000), false},
             {"empty", "", false},
             {"a JPEG file with its end", jpegHead(64, 48) + std::string("\x11\x22\xFF\xD9", 4), true},
             {"a JPEG file cut short", jpegHead(64, 48), false},
         }) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Image::looksWhole(bytes), whole);
    }
}

}  // namespace
}  // namespace qx
