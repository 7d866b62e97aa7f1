// The libFuzzer entry of every target: the reader is named at build time
// (MERVANE_FUZZ_READER, one of readers.txt).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mervane::fuzz::Reader* reader = mervane::fuzz::FindReader(MERVANE_FUZZ_READER);
    if (!reader) mervane::fuzz::FuzzFault("no reader named " MERVANE_FUZZ_READER);
    reader->feed(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
