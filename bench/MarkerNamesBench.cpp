// Measures marker naming where names repeat: one record's identifier
// claimed N times (one 1-record export given N times), and a 1,000-record
// export's identifiers claimed N / 1,000 times over.
//
//   marker-names-bench N

#include "conversion/builders/default/MarkerNames.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tarnivo;

namespace {

template <typename Claims> double secondsFor(Claims claims)
{
    const auto start = std::chrono::steady_clock::now();
    claims();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const long count = argc == 2 ? std::atol(argv[1]) : 0;
    if (count < 1000) {
        std::fprintf(stderr, "usage: marker-names-bench N (at least 1000)\n");
        return 2;
    }
    const double oneName = secondsFor([count] {
        MarkerNames names;
        for (long i = 0; i < count; ++i)
            names.claim("linksys1");
    });
    const double thousandNames = secondsFor([count] {
        MarkerNames names;
        for (long file = 0; file < count / 1000; ++file) {
            for (int pass = 1; pass <= 1000; ++pass)
                names.claim("linksys" + std::to_string(pass));
        }
    });
    std::printf("names  %ld claims of one name %.3f s; of 1,000 names %ld times over %.3f s\n", count, oneName,
        count / 1000, thousandNames);
    return 0;
}
