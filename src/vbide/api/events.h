#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace vbide {

class CommandBarButton;
class CommandBarEvents;
class VBProject;

// Keeps an event handler bound while it lives.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect)
        : disconnect_(std::make_unique<std::function<void()>>(std::move(disconnect))) {}
    EventConnection(EventConnection&&) = default;
    EventConnection& operator=(EventConnection&& other) {
        reset();
        disconnect_ = std::move(other.disconnect_);
        return *this;
    }
    ~EventConnection() { reset(); }
    void reset() {
        if (disconnect_) (*disconnect_)();
        disconnect_.reset();
    }

private:
    std::unique_ptr<std::function<void()>> disconnect_;
};

// The events of one project's files. AfterWriteFile comes for each file a save put on
// the disk, the project file last, once every file of that save is there.
class FileControlEvents {
public:
    using AfterWriteFileHandler = std::function<void(VBProject& project, std::string_view file)>;

    virtual ~FileControlEvents() = default;
    virtual EventConnection onAfterWriteFile(AfterWriteFileHandler handler) = 0;
};

class Events {
public:
    virtual ~Events() = default;
    virtual CommandBarEvents& commandBarEvents(CommandBarButton& control) = 0;
    virtual FileControlEvents& fileControlEvents(VBProject& project) = 0;
};

}  // namespace vbide
