// The table's voices: every tile and the claims spoken in Mandarin, once in
// a male and once in a female voice, by espeak-ng at build time. Where
// espeak-ng is not installed each voice becomes a short tone of its own
// pitch, so the data set stays complete (and still the same on every run of
// one machine).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/Tones.h"

extern char** environ;

namespace {

// The sound name stem of a voice and what it says (UTF-8, whatever the
// compiler's execution character set).
struct Voice {
  const char* stem;
  const char8_t* text;
};

constexpr Voice kVoices[] = {
    {"Wan1", u8"一万"},     {"Wan2", u8"二万"},    {"Wan3", u8"三万"},     {"Wan4", u8"四万"},
    {"Wan5", u8"五万"},     {"Wan6", u8"六万"},    {"Wan7", u8"七万"},     {"Wan8", u8"八万"},
    {"Wan9", u8"九万"},     {"Tiao1", u8"一条"},   {"Tiao2", u8"二条"},    {"Tiao3", u8"三条"},
    {"Tiao4", u8"四条"},    {"Tiao5", u8"五条"},   {"Tiao6", u8"六条"},    {"Tiao7", u8"七条"},
    {"Tiao8", u8"八条"},    {"Tiao9", u8"九条"},   {"Tong1", u8"一筒"},    {"Tong2", u8"二筒"},
    {"Tong3", u8"三筒"},    {"Tong4", u8"四筒"},   {"Tong5", u8"五筒"},    {"Tong6", u8"六筒"},
    {"Tong7", u8"七筒"},    {"Tong8", u8"八筒"},   {"Tong9", u8"九筒"},    {"DongFeng", u8"东风"},
    {"NanFeng", u8"南风"},  {"XiFeng", u8"西风"},  {"BeiFeng", u8"北风"},  {"HongZhong", u8"红中"},
    {"FaCai", u8"发财"},    {"BaiBan", u8"白板"},  {"Chow", u8"吃"},       {"Pung", u8"碰"},
    {"Kong", u8"杠"},       {"HuanPai", u8"胡了"},
    // The quick phrases of SpeakList.xml, in its order.
    {"Phrase0", u8"快点吧，我等到花儿都谢了"}, {"Phrase1", u8"你的牌打得太好了"},
    {"Phrase2", u8"不要走，决战到天亮"},       {"Phrase3", u8"和你合作真是太愉快了"},
    {"Phrase4", u8"大家好，很高兴见到各位"},   {"Phrase5", u8"又断线了，网络怎么这么差"},
    {"Phrase6", u8"下次再玩吧，我要走了"},     {"Phrase7", u8"不好意思，我要离开一会儿"},
};

// The two speakers: espeak-ng's Mandarin voice as it is and with a female
// variant.
struct Speaker {
  const char* prefix;
  const char* voice;
};
constexpr Speaker kSpeakers[] = {{"game.snd_M_", "cmn"}, {"game.snd_W_", "cmn+f3"}};

// Runs espeak-ng (no shell: the arguments go to the program as they are)
// and answers the WAV bytes it wrote; empty when it could not.
std::string Speak(const char* voice, const char8_t* text) {
  char path[] = "/tmp/make_data_voice_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  std::string words(reinterpret_cast<const char*>(text));
  std::vector<char*> argv = {const_cast<char*>("espeak-ng"), const_cast<char*>("-v"), const_cast<char*>(voice),
                             const_cast<char*>("-w"),        path,                     words.data(),
                             nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  std::string bytes;
  if (posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  posix_spawn_file_actions_destroy(&actions);
  std::remove(path);
  // A WAV file is at least its 44-byte header.
  return bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 ? bytes : std::string();
}

}  // namespace

bool DrawGameVoices(DataSet& data) {
  bool spoken = true;
  int index = 0;
  for (const Speaker& speaker : kSpeakers) {
    for (const Voice& v : kVoices) {
      std::string wav = spoken ? Speak(speaker.voice, v.text) : std::string();
      if (wav.empty()) {
        if (spoken) std::fprintf(stderr, "make_data: espeak-ng did not speak; the voices are tones\n");
        spoken = false;
        const double hz = 300 + 12.0 * index;
        wav = ToneWav({hz, hz * 0.8, 220, 8, 0.4});
      }
      ++index;
      if (!data.AddEffect(std::string(speaker.prefix) + v.stem, wav)) return false;
    }
  }
  return true;
}
