// The game library has no sources of its own yet; this keeps it a valid target.
namespace emberlore {
int GameLibraryVersion() {
    return 1;
}
}  // namespace emberlore
