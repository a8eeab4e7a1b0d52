// The SDL desktop backend lives in this folder.
namespace tovik::sdl {
int backendVersion() { return 1; }
}  // namespace tovik::sdl
