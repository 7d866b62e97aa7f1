// libFuzzer target: the .qng reader.
#include "FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kolbarg::fuzz::FeedReader(kolbarg::fuzz::Reader::Qng, data, size);
    return 0;
}
