#pragma once
// A folder made read-only for the life of the object, as an installed
// program's folder is: its mode loses every write bit, and a test running
// as root (whose power to write past a mode would make that moot) lowers
// that power for the calling thread meanwhile, so that writes, and
// access(W_OK), are refused there as they would be for a user. Holds()
// says whether the folder really refuses writes; a test asserts it.
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace testing_support {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) return;
    mode_ = st.st_mode & 07777;
    changed_ = chmod(path_.c_str(), mode_ & ~mode_t{0222}) == 0;
    if (geteuid() == 0) LowerOverride();
  }
  ~ReadOnlyFolder() {
    if (lowered_) {
      syscall(SYS_capset, &header_, saved_);
      prctl(PR_SET_SECUREBITS, securebits_, 0, 0, 0);
    }
    if (changed_) chmod(path_.c_str(), mode_);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Holds() const { return changed_ && access(path_.c_str(), W_OK) != 0; }

 private:
  // The override leaves the thread's effective capabilities; access() then
  // judges by them too rather than by the permitted ones (a root-only fixup
  // the secure bit turns off). Both come back at the end.
  void LowerOverride() {
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    securebits_ = prctl(PR_GET_SECUREBITS, 0, 0, 0, 0);
    if (securebits_ < 0 || prctl(PR_SET_SECUREBITS, securebits_ | SECBIT_NO_SETUID_FIXUP, 0, 0, 0) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    if (!lowered_) prctl(PR_SET_SECUREBITS, securebits_, 0, 0, 0);
  }

  std::string path_;
  mode_t mode_ = 0;
  bool changed_ = false;
  bool lowered_ = false;
  int securebits_ = 0;
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace testing_support
