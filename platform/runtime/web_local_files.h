// The transport behind "file://" addresses: the local file is read at the next poll.
#pragma once

#include <memory>
#include <vector>

#include "platform/web.h"

namespace web {

inline constexpr std::string_view file_scheme = "file://";

class LocalFiles : public Transport {
public:
    void start(std::shared_ptr<Transfer> transfer) override;
    void poll() override;

private:
    std::vector<std::shared_ptr<Transfer>> waiting_;
};

}  // namespace web
