// First form of the record reader; the declarative mapping replaces it.
namespace engine::json {

template <class T>
T Read(std::string_view text, ReadRule rule) {
    (void)rule;
    try {
        Json j = Json::parse(text);
        return j.get<T>();
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

}  // namespace engine::json
