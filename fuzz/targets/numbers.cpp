// The stage number list of the remote settings ("3,7,12").
#include "frame/remote/ParseCpeStageNumbers.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Core::Presenter::ParseCpeStageNumbers(Fuzz::Text(data, size));
    return 0;
}
