#include "FuzzReaders.h"

#include <string_view>

#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/InputFiles.h"
#include "tests/kolbarg/files/TestTables.h"

namespace kolbarg::fuzz {

bool FeedReader(Reader reader, const std::uint8_t* data, std::size_t size) {
    static const common::MaterialTable materials = test::TestMaterials();
    static const common::ProfileTables profiles = test::TestProfiles();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const InputFileTables tables{materials, profiles};
    try {
        GirderInput in;
        switch (reader) {
            case Reader::Kbrg: ParseInputFile(bytes, in, tables); break;
            case Reader::Fg: ParseOldInputFile(bytes, in, tables); break;
            case Reader::Qng: ParseOldestInputFile(bytes, in, tables); break;
            case Reader::Fenki: {
                BatchTable table;
                ParseBatchInput(bytes, table, profiles);
                break;
            }
        }
        // What a reader accepts it must be able to write back and read again.
        if (reader != Reader::Fenki) {
            GirderInput again;
            ParseInputFile(InputFileBytes(in), again, tables);
        }
        return true;
    } catch (const InputFileError&) {
        return false;
    } catch (const BatchFileError&) {
        return false;
    }
}

bool ReaderByName(const std::string& name, Reader& reader) {
    if (name == "kbrg") reader = Reader::Kbrg;
    else if (name == "fg") reader = Reader::Fg;
    else if (name == "qng") reader = Reader::Qng;
    else if (name == "fenki") reader = Reader::Fenki;
    else return false;
    return true;
}

}  // namespace kolbarg::fuzz
