// libFuzzer target: the .kbrg reader.
#include "FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kolbarg::fuzz::FeedReader(kolbarg::fuzz::Reader::Kbrg, data, size);
    return 0;
}
