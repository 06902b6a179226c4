#pragma once

#include <cstdint>
#include <string>

// The local-machine registry, kept in <device root>/registry.reg. Key paths are given below the
// local-machine root, e.g. u"SOFTWARE\\Tarnwick Software\\Korvalis". Changes reach the file when
// the key is flushed or closed.
struct RegistryKey;

// Null when the key does not exist.
RegistryKey* openRegistryKey(const char16_t* path);

// Opens the key, making it first if it does not exist.
RegistryKey* createRegistryKey(const char16_t* path);

// False when the value is absent, of another type, or malformed.
bool queryRegistryNumber(RegistryKey* key, const char16_t* name, int32_t& value);
bool queryRegistryText(RegistryKey* key, const char16_t* name, std::u16string& value);

bool setRegistryNumber(RegistryKey* key, const char16_t* name, int32_t value);
bool setRegistryText(RegistryKey* key, const char16_t* name, const char16_t* value);
bool deleteRegistryValue(RegistryKey* key, const char16_t* name);

// False when the file could not be written; it then keeps what it held.
bool flushRegistryKey(RegistryKey* key);
bool closeRegistryKey(RegistryKey* key);

// Removes the key and everything in it.
bool deleteRegistryKey(const char16_t* path);

// Where the file lies on the host.
std::string registryFilePath();

// Whether a write replaced a registry file that could not be read (its bytes kept beside it as
// registry.reg.bad) since this was last forgotten: the installation at start may have done so.
bool unreadableRegistryReplaced();
void forgetUnreadableRegistryReplaced();
