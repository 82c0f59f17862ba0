// Gives every engine library at least one source while its area is still empty; it defines nothing,
// so the libraries can be linked whole side by side.
namespace engine {} // namespace engine
