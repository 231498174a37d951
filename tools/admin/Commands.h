#pragma once

// What the command files share beyond the interface: the makers of each command, and the
// parts of "users" and "log" that lie in files of their own.

#include "AdminText.h"
#include "Command.h"

namespace tandle {

std::unique_ptr<Command> makeInit();
std::unique_ptr<Command> makeShow();
std::unique_ptr<Command> makeSet();
std::unique_ptr<Command> makeUsers();
std::unique_ptr<Command> makeCheckPassword();
std::unique_ptr<Command> makeLog();
std::unique_ptr<Command> makePermissions();

// users import FILE (UsersImport.cpp).
int usersImport(AdminContext& ctx, const CommandLine& o);

// log show, export and report (LogRead.cpp).
int logRead(AdminContext& ctx, const std::string& action, const CommandLine& o);
// log trim and reset, check and repair (LogChange.cpp).
int logTrimOrReset(AdminContext& ctx, const std::string& action, const CommandLine& o);
int logCheck(AdminContext& ctx, bool repair, bool addPending);
int logArchive(AdminContext& ctx, const CommandLine& o);

} // namespace tandle
