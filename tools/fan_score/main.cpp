// fan_score: values wins with the game's own rules and fans, one request
// line on standard input to one answer line on standard output:
//
//   HAND MELDS WAY TILE            (see WinRequest.h)
//   ok TOTAL ID:COUNT:POINTS ...   the fans found and their total
//   error REASON                   a line that is no win
//
// The table server keeps one running and asks it about every win, so the
// scores it pays are the ones the client's own fan list shows.
#include <iostream>
#include <string>

#include "tools/fan_score/WinRequest.h"
#include "tools/fan_score/WinValuation.h"

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        WinRequest request;
        WinValue value;
        std::string why;
        if (!ParseWinRequest(line, &request, &why) || !ValueWin(request, &value, &why)) {
            std::cout << "error " << why << std::endl;
            continue;
        }
        std::cout << "ok " << value.total;
        for (size_t i = 0; i < value.fans.size(); ++i)
            std::cout << ' ' << value.fans[i].fanId << ':' << value.fans[i].count << ':' << value.points[i];
        std::cout << std::endl;
    }
    return 0;
}
