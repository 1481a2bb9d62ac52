#pragma once

// The input of the benchmarks that run fyr-razv --batch: rows over a shop's usual range of the five
// dimensions, each named, so that each writes a file of its own. Made once and kept beside the others.

#include <filesystem>
#include <fstream>
#include <string>

namespace benchrows {

// `rows` rows in `folder`, under a name of `stem` and the count; written whole before it takes its name.
inline std::filesystem::path batchFile(
    const std::filesystem::path &folder, const std::string &stem, long rows)
{
    const std::filesystem::path path = folder / (stem + std::to_string(rows) + ".csv");
    if (std::filesystem::exists(path))
        return path;
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << "S,Dv,H,L1,L2,name\n";
        for (long i = 0; i < rows; ++i) {
            const long Dv = 100 + i % 700;
            out << 0.5 + static_cast<double>(i % 5) * 0.25 << ',' << Dv << ',' << 80 + i % 900 << ','
                << Dv + 50 + i % 300 << ',' << Dv + 400 + i % 500 << ",P" << i << '\n';
        }
    }
    std::filesystem::rename(partial, path);
    return path;
}

} // namespace benchrows
