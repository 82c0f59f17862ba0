// The mutation of the text readers' fuzz targets: besides libFuzzer's own byte mutations, it puts
// boundary numbers (negative, huge, tiny, beyond the integer and float ranges, NaN, infinity) in
// place of a number of the text, or in front of a random byte. Plain byte mutation seldom turns a
// "4" into "-2147483648" or "1e38", which is where the readers' range checks are tested.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const char* const kBoundaryNumbers[] = {
    "0",
    "-0",
    "-1",
    "1",
    "0.5",
    "-0.5",
    "255",
    "256",
    "65535",
    "65536",
    "8192",
    "8193",
    "10000",
    "1e6",
    "2147483647",
    "-2147483648",
    "2147483648",
    "-2147483649",
    "4294967295",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "1e12",
    "1e38",
    "-1e38",
    "3.5e38",
    "1e39",
    "1e300",
    "1e309",
    "-1e309",
    "1e-12",
    "1e-30",
    "1e-45",
    "1e-320",
    "nan",
    "NaN",
    "-nan",
    "inf",
    "-inf",
    "0x7fffffff",
};

bool isDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

// The [begin, end) spans of the numbers in the text: an optional sign, digits and points, and an
// exponent.
std::vector<std::pair<size_t, size_t>> numberSpans(const uint8_t* data, size_t size) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t i = 0;
    while (i < size) {
        const bool startsNumber =
            isDigit(data[i]) || ((data[i] == '-' || data[i] == '+' || data[i] == '.') && i + 1 < size &&
                                 (isDigit(data[i + 1]) || data[i + 1] == '.'));
        if (!startsNumber) {
            ++i;
            continue;
        }
        const size_t begin = i++;
        while (i < size &&
               (isDigit(data[i]) || data[i] == '.' || data[i] == 'e' || data[i] == 'E' ||
                ((data[i] == '-' || data[i] == '+') && (data[i - 1] == 'e' || data[i - 1] == 'E')))) {
            ++i;
        }
        spans.emplace_back(begin, i);
    }
    return spans;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    // Half of the mutations are libFuzzer's own.
    if (size == 0 || random() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const char* number = kBoundaryNumbers[random() % std::size(kBoundaryNumbers)];
    const size_t length = std::strlen(number);
    std::vector<std::pair<size_t, size_t>> spans = numberSpans(data, size);
    size_t begin = random() % size;
    size_t end = begin;
    if (!spans.empty() && random() % 4 != 0) {
        std::tie(begin, end) = spans[random() % spans.size()];
    }
    const size_t newSize = size - (end - begin) + length;
    if (newSize > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memmove(data + begin + length, data + end, size - end);
    std::memcpy(data + begin, number, length);
    return newSize;
}
