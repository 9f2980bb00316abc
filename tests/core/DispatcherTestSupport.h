#pragma once

#include "RecordingLinkActions.h"

#include "model/OrganModel.h"
#include "protocol/Codecs.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/LinkState.h"
#include "protocol/SysExFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane::test
{
using wire::Bytes;

// F0 31 2F body... F7
inline Bytes organWide(std::initializer_list<std::uint8_t> body)
{
    return wire::organMessage(wire::organWideDestination, body);
}

// head..., then the packed text, then tail..., closed with F7.
inline Bytes withText(Bytes head, std::string_view text, std::initializer_list<std::uint8_t> tail = {})
{
    wire::appendPackedText(head, text.data(), text.size());
    head.insert(head.end(), tail);
    wire::endSysEx(head);
    return head;
}

// F0 31 2F 01 sub head... packed text tail... F7: the configuration messages with a text.
inline Bytes configurationText(std::uint8_t sub, std::initializer_list<std::uint8_t> head,
                               std::string_view text, std::initializer_list<std::uint8_t> tail = {})
{
    Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x01, sub});
    message.insert(message.end(), head);
    return withText(message, text, tail);
}

struct StopHeader
{
    std::uint8_t section = 0;
    std::uint8_t sectionDevice = 0;
    std::uint8_t code1 = 0;
    std::uint8_t code2 = 0;
    std::uint8_t number = 0;
    std::uint8_t isOn = 0;
    std::uint8_t family = 0;
    std::uint8_t extra = 0;
};

// 01/05: the header fields, the packed name and the 201 bytes of key blocks, params and localOn.
inline Bytes stopRecordMessage(const StopHeader& h, std::string_view name, const StopWireBlock& block)
{
    Bytes message = wire::beginOrganMessage(wire::organWideDestination,
                                            {0x01, 0x05, h.section, h.sectionDevice, h.code1, h.code2});
    wire::appendBytePair(message, h.number);
    message.insert(message.end(), {h.isOn, h.family, h.extra});
    wire::appendPackedText(message, name.data(), name.size());
    message.insert(message.end(), block.begin(), block.end());
    wire::endSysEx(message);
    return message;
}

// 201 distinct-looking data bytes.
inline StopWireBlock patternBlock(int seed)
{
    StopWireBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) & 0x7F);
    return block;
}

// A dispatcher over a fresh model, with the link's side recorded.
class DispatcherTest : public ::testing::Test
{
protected:
    void receive(const Bytes& message) { dispatcher.handleOrganMessage(message); }

    // A received stop in a slot (as the download leaves it).
    StopRecord& addStop(int slot, std::uint8_t section, std::uint8_t code1, std::uint8_t code2)
    {
        StopRecord& stop = model->stops[static_cast<std::size_t>(slot)];
        stop.section = section;
        stop.code1 = code1;
        stop.code2 = code2;
        model->download.stopsReceived = std::max(model->download.stopsReceived, slot + 1);
        model->download.stopCursor = std::max(model->download.stopCursor, slot);
        return stop;
    }

    // The whole model as bytes, padding included, to prove that a message changed nothing.
    std::vector<std::uint8_t> snapshot() const
    {
        std::vector<std::uint8_t> bytes(sizeof(OrganModel));
        std::memcpy(bytes.data(), model.get(), sizeof(OrganModel));
        return bytes;
    }
    bool unchangedSince(const std::vector<std::uint8_t>& before) const
    {
        return std::memcmp(before.data(), model.get(), sizeof(OrganModel)) == 0;
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    LinkState link;
    RecordingLinkActions actions;
    IncomingDispatcher dispatcher{*model, link, actions};
};
} // namespace orvane::test
