#pragma once

#include <cstdint>

// The room protocol's command ids (the 16-bit command of every frame) and
// the trace text of each command the server sends.

enum CommandId : uint16_t {
    CMDT_ENCRYPTVER = 1,
    CMDT_CHECKACT = 2,
    CMDT_REQKEY = 11,
    CMDT_RESPKEY = 12,
    CMDT_POPUPMSGBOX = 101,
    CMDT_BATCHPROTOCOL = 106,
    CMDT_CHATMSG = 107,
    CMDT_CHECKCLIENTVER = 113,
    CMDT_RESPCHECKCLIENTVER = 114,
    CMDT_REQVIPKICKUSER = 11039,
    CMDT_RESPVIPKICKUSER = 11040,
    CMDT_REQPLAYERPROPSDATA = 11050,
    CMDT_RESPPLAYERPROPSDATA = 11051,
    CMDT_REQUSEPROPS = 11052,
    CMDT_RESPUSEPROPS = 11053,
    CMDT_RPTATTUPDATE = 11054,
    CMDT_OTHERTIMEPROPS = 11055,
    CMDT_HINTUSEPROPS = 11056,
    CMDT_PLAYERCONNECT = 11100,
    CMDT_PLAYERLEAVE = 11101,
    CMDT_RESP_PLAYERCONNECT = 11103,
    CMDT_PLAYERLEAVEEX_TOCLIENT = 11104,
    CMDT_GAME_TOCLIENT = 11200,
    CMDT_GAME_TOSERVER = 11201,
    CMDT_GAME_REQPLAYERFACE_FRAME = 11258,
    CMDT_GAME_RSPPLAYERFACE_FRAME = 11259,
    CMDT_GAME_REQSIGNUP = 11260,
    CMDT_GAME_REQSENDTWITTERMSG = 11261,
    CMDT_GAME_RESPSENDTWITTERMSG = 11262,
    CMDT_GAME_FRIENDOP = 11263,
    CMDT_GAME_RESPFRIENDOP = 11264,
    CMDT_GAME_REQQUERYFOLLOWSTATE = 11265,
    CMDT_GAME_RSPQUERYFOLLOWSTATE = 11266,
    CMDT_GAME_REQGETUSERRECENT = 11267,
    CMDT_GAME_RSPGETUSERRECENT = 11268,
    CMDT_GAME_REQRELATIONFORCE = 11269,
    CMDT_GAME_RSPRELATIONFORCE = 11270,
    CMDT_GAME_RESPSIGNUP = 11271,
    CMDT_GAME_EXTRA_DATA = 11272,
    CMDT_GAME_REQPLAYERPROPS = 11273,
    CMDT_GAME_REQMATCHSIGNUP = 11274,
    CMDT_GAME_BTNTOROOM = 11275,
    CMDT_MATCHPLAYERCOUNT = 11603,
    CMDT_MATCHPLAYERINFO = 11604,
    CMDT_MATCHHINT = 11605,
    CMDT_MATCHINFO = 11606,
};

// A command the server may send: its trace text ("[TRY]Protocol::V10::"
// with its group and name) and its short name for protocol traces.
struct ServerCommand {
    uint16_t id;
    const char* name;
    const char* trace;
};

// The entry of a command the server sends, or null for one the client does
// not know (it goes to OnUnknownCommand).
const ServerCommand* FindServerCommand(uint16_t id);

// The name of any command either side sends, for traces; "?" when unknown.
const char* CommandName(uint16_t id);
