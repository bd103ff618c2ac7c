/*
 * Cuts the input script into steps and checks each verb and its number count before anything is
 * run.
 */
#include "tools/layout_probe/MouseScript.h"

#include <sstream>

namespace {

// Answers -1 for an unknown verb, which the parser treats as an error.
int ArgumentCount(const std::string& verb) {
  if (verb == "wait" || verb == "char") return 1;
  if (verb == "move" || verb == "click" || verb == "down" || verb == "up" || verb == "rclick" || verb == "resize")
    return 2;
  return -1;
}

}  // namespace

bool ParseMouseScript(const std::string& text, std::vector<MouseStep>* steps, std::string* error) {
  std::stringstream all(text);
  std::string part;
  while (std::getline(all, part, ';')) {
    std::stringstream words(part);
    MouseStep step;
    if (!(words >> step.verb)) continue;  // an empty step
    const int n = ArgumentCount(step.verb);
    if (n < 0 || !(words >> step.a) || (n == 2 && !(words >> step.b))) {
      *error = part;
      return false;
    }
    std::string extra;
    // Anything left over fails the step, such as "wait 5 6" or the x of "wait 10x".
    if (words >> extra) {
      *error = part;
      return false;
    }
    steps->push_back(step);
  }
  return true;
}
