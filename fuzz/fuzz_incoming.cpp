// libFuzzer target: arbitrary bytes from the organ (and the external input device), cut into messages
// (see FuzzInput.h), through the incoming dispatcher into a fresh model. Aborts when the model or a
// message the editor sends in answer breaks a rule of ModelInvariants.h; the sanitizers catch every
// read or write outside a field.

#include "FuzzChecks.h"
#include "FuzzInput.h"
#include "ModelInvariants.h"

#include "model/OrganModel.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/LinkState.h"

#include <memory>

namespace
{
using namespace orvane;
using fuzz::require;

// The set-up byte (and the audition's two bytes) into the link state and the model; answers the rest.
wire::ByteView applySetup(wire::ByteView input, LinkState& link, OrganModel& model)
{
    const std::uint8_t flags = input[0];
    input = input.from(1);
    if ((flags & fuzz::setup::externalInput) != 0)
        link.externalInputIndex = 0;
    if ((flags & fuzz::setup::audition) != 0 && input.size() >= 2)
    {
        link.auditionStop = input[0];
        link.auditionValue = input[1];
        input = input.from(2);
    }
    if ((flags & fuzz::setup::afterFirstLoad) != 0)
        model.download.firstLoad = false;
    return input;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A fresh model for every input, copied over one allocation (allocating 1.5 MB per input would
    // cost more than the input's own messages).
    static const auto pristine = std::make_unique<OrganModel>();
    static const auto model = std::make_unique<OrganModel>();
    *model = *pristine;
    LinkState link;
    fuzz::CheckingLinkActions actions;
    IncomingDispatcher dispatcher(*model, link, actions);

    const wire::ByteView input(data, size);
    const bool lengthFraming = (input[0] & fuzz::setup::lengthFraming) != 0;
    const wire::ByteView messages = applySetup(input, link, *model);

    const auto organ = [&](wire::ByteView message)
    {
        dispatcher.handleOrganMessage(message);
        require(fuzz::brokenDownloadRule(*model));
        if (dispatcher.receiveBuffer().size() > wire::ReceiveBuffer::capacity)
            require("receive buffer past its capacity");
    };
    const auto external = [&](wire::ByteView message) { dispatcher.handleExternalInputMessage(message); };
    if (lengthFraming)
        fuzz::splitLengthPrefixed(messages, organ, external);
    else
        fuzz::splitStream(messages, organ);

    require(fuzz::brokenModelRule(*model));
    return 0;
}
