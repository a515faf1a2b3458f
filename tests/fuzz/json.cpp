// The JSON reader and writer: any text parses or reports an error; a parsed value written and
// parsed again (compact and pretty) gives the same value, and writing it again gives the same text.
#include "FuzzInput.h"
#include "platform/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    platform::JsonParseResult first = platform::JsonParse(fuzz::AsText(data, size));
    if (!first.ok) {
        if (first.error.empty()) fuzz::Fail("a refused text without an error");
        return 0;
    }
    if (!first.error.empty()) fuzz::Fail("an accepted text with an error: " + first.error);
    for (bool pretty : {false, true}) {
        std::string text = platform::JsonWrite(first.value, pretty);
        platform::JsonParseResult again = platform::JsonParse(text);
        if (!again.ok) fuzz::Fail("written text does not parse: " + again.error + "\n" + text);
        if (!again.value.DeepEquals(first.value)) fuzz::Fail("parse, write, parse gave another value:\n" + text);
        if (platform::JsonWrite(again.value, pretty) != text) fuzz::Fail("writing the value again gave another text");
    }
    return 0;
}
