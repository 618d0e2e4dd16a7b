#pragma once
// Holds the ordinary saves of the preferences and the setting store while it lives: changes made
// inside stay in memory until Commit writes them all as one transaction of the save database. A
// scope that ends without a commit leaves the changes pending for the next save. Scopes nest;
// only the outermost commit writes.
namespace Framework {

class SaveScope {
  public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

    // Writes the settings and the preferences together; false when the write failed (the changes
    // stay pending). An inner scope's commit writes nothing and answers true.
    bool Commit();
    static bool Active();

  private:
    bool m_Released = false;
    void Release();
};

}  // namespace Framework
