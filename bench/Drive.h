#pragma once

// What the log generators share: the drive they describe, and how they start.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tarnivo {

// A drive through a city: a random walk of small steps, seeded alike on
// every run, so that logs of one size describe the same access points in
// every format and every benchmark run reads the same bytes.
class Drive {
public:
    Drive(double latitude, double longitude)
        : m_latitude(latitude)
        , m_longitude(longitude)
    {
    }

    // Moves on to the next sighting.
    void advance()
    {
        m_latitude += m_step(m_random);
        m_longitude += m_step(m_random);
    }

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }

    // Where a log shows sighting number `index`: now and then without a
    // fix (0, 0), and every third mirrored into the southern hemisphere.
    double shownLatitude(long index) const { return hasFix(index) ? m_latitude * (index % 3 == 0 ? -1 : 1) : 0.0; }
    double shownLongitude(long index) const { return hasFix(index) ? m_longitude : 0.0; }

    int randomByte() { return m_byte(m_random); }

    template <std::size_t Count> const char* pick(const char* const (&choices)[Count])
    {
        return choices[m_random() % Count];
    }

private:
    static bool hasFix(long index) { return index % 997 != 0; }

    std::mt19937 m_random {42};
    std::uniform_int_distribution<int> m_byte {0, 255};
    std::uniform_real_distribution<double> m_step {-0.0004, 0.0004};
    double m_latitude;
    double m_longitude;
};

// Reads a generator's command line, COUNT FILE, and opens FILE for writing;
// on a wrong command line or a file that cannot be opened, says so and ends
// the program (2 for usage, 1 for the file).
inline std::FILE* openGeneratorOutput(int argc, char* argv[], const char* usage, long& count)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s\n", usage);
        std::exit(2);
    }
    count = std::atol(argv[1]);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        std::exit(1);
    }
    return out;
}

} // namespace tarnivo
