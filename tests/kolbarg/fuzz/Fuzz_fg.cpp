// libFuzzer target: the .fg reader.
#include "FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kolbarg::fuzz::FeedReader(kolbarg::fuzz::Reader::Fg, data, size);
    return 0;
}
