// Feeds random bodies to every room-record reader (the props and tournament
// ones too) and to the framework
// messages (sub-ids 1 to 255) of the game stream. Each body sits in a buffer
// of exactly its size, so a read past it trips AddressSanitizer; readers may
// only refuse by throwing the stream exceptions.

#include <vector>

#include "framework/protocol/FrameworkMessages.h"
#include "framework/protocol/GameStreamRecord.h"
#include "framework/protocol/RoomRecords.h"
#include "framework/protocol/UserRecord.h"
#include "framework/room/MatchRecords.h"
#include "framework/room/PropsRecords.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"

namespace {

template <class Record>
void Read(const std::vector<uint8_t>& body, void (*reader)(InputStream&, Record&))
{
    InputStream in(body.data(), body.size());
    Record record;
    try {
        reader(in, record);
    } catch (const biosexception&) {
    } catch (const agproexception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // 0xFF picks a props or tournament reader by the next byte.
    if (data[0] == 0xFF && size >= 2) {
        const std::vector<uint8_t> record(data + 2, data + size);
        switch (data[1] % 10) {
        case 0: Read<PropsDataRecord>(record, ReadPropsDataRecord); break;
        case 1: Read<UsePropsResult>(record, ReadUsePropsResult); break;
        case 2: Read<AttUpdateRecord>(record, ReadAttUpdateRecord); break;
        case 3: Read<TimePropsRecord>(record, ReadTimePropsRecord); break;
        case 4: Read<HintUsePropsRecord>(record, ReadHintUsePropsRecord); break;
        case 5: Read<MatchPlayerCountRecord>(record, ReadMatchPlayerCountRecord); break;
        case 6: Read<MatchPlayerRecord>(record, ReadMatchPlayerRecord); break;
        case 7: Read<MatchHintRecord>(record, ReadMatchHintRecord); break;
        case 8: Read<MatchInfoRecord>(record, ReadMatchInfoRecord); break;
        default: Read<BatchHeader>(record, ReadBatchHeader); break;
        }
        return 0;
    }
    const std::vector<uint8_t> body(data + 1, data + size);
    switch (data[0] % 16) {
    case 0: Read<MsgRecord>(body, ReadMsgRecord); break;
    case 1: Read<KeyRecord>(body, ReadKeyRecord); break;
    case 2: Read<ClientVersionReply>(body, ReadClientVersionReply); break;
    case 3: Read<ChatRecord>(body, ReadChatRecord); break;
    case 4: Read<FaceFrameRecord>(body, ReadFaceFrameRecord); break;
    case 5: Read<SignUpReply>(body, ReadSignUpReply); break;
    case 6: Read<BlogReply>(body, ReadBlogReply); break;
    case 7: Read<FriendReply>(body, ReadFriendReply); break;
    case 8: Read<FollowStateReply>(body, ReadFollowStateReply); break;
    case 9: Read<RecentPostsReply>(body, ReadRecentPostsReply); break;
    case 10: Read<RelationReply>(body, ReadRelationReply); break;
    case 11: Read<PlayerRecord>(body, ReadPlayerRecord); break;
    case 12: Read<GameStreamRecord>(body, ReadGameStreamRecord); break;
    default: {
        // A framework message through the router, with a game GUI or without;
        // a fresh client and game for each input, whose records of what was
        // called would otherwise pile up over millions of runs.
        protocol_test::RecordingClient client;
        protocol_test::RecordingGame game;
        client.game = (data[0] & 16) ? &game : nullptr;
        const uint16_t subId = static_cast<uint16_t>(data[0] >> 5 == 7 && size > 1 ? data[1] : data[0] % 20);
        client.PacketFromServer(subId, body.data(), static_cast<uint16_t>(std::min<size_t>(body.size(), 3072)));
        break;
    }
    }
    return 0;
}
