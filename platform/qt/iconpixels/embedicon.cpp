// Build tool: writes PNG pictures as premultiplied ARGB pixels into a C++
// source, so the program has its icon without decoding a PNG as it starts.
//
//   embedicon OUTPUT.cpp PICTURE.png...
#include <QImage>
#include <QString>

#include <cstdio>
#include <fstream>

// Writes one array per picture, then a table that refers to them, in the order of the arguments.
// Returns 2 for missing arguments and 1 for a bad picture or a failed write.
int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embedicon OUTPUT.cpp PICTURE.png...\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Made at build time by embedicon from the program's icon pictures.\n"
           "#include \"platform/qt/iconpixels/iconpixels.h\"\n\n"
           "namespace plat::qt {\n\nnamespace {\n";
    // The side lengths name the arrays (pixels32 for a side of 32), so no two pictures may share a
    // size.
    QList<int> sizes;
    for (int k = 2; k < argc; ++k) {
        const QImage picture = QImage(QString::fromLocal8Bit(argv[k]))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A file that cannot be decoded stays null through the conversion and is caught here too.
        if (picture.isNull() || picture.width() != picture.height()) {
            std::fprintf(stderr, "embedicon: %s is not a square picture\n", argv[k]);
            return 1;
        }
        const int side = picture.width();
        out << "const std::uint32_t pixels" << side << "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            out << "\n";
            for (int x = 0; x < side; ++x) {
                char word[16];
                // Opaque red becomes 0xffff0000, with its comma: eleven characters and the
                // terminator, within the sixteen of the buffer.
                std::snprintf(word, sizeof word, "0x%08x,", unsigned(line[x]));
                out << word;
            }
        }
        out << "\n};\n";
        sizes << side;
    }
    out << "\n} // namespace\n\nconst IconPixels programIconPixels[] = {\n";
    for (int side : sizes)
        out << "    {" << side << ", pixels" << side << "},\n";
    out << "};\nconst int programIconPictures = " << sizes.size()
        << ";\n\n} // namespace plat::qt\n";
    // Closing flushes the last buffered output, so a write that fails only then still shows in the
    // exit code.
    out.close();
    return out ? 0 : 1;
}
