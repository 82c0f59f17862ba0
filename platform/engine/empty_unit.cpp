// Gives every engine library at least one source while its area is still empty.
namespace engine::detail {
void emptyUnit() {}
} // namespace engine::detail
