#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/ViewModule.h"

// A test driver with the view components registered, and a content folder of the test's own as the
// resource root while the test runs.
class ContentFolderTest : public ::testing::Test {
protected:
    ContentFolderTest() {
        engine::ViewModule::Init();
        engine::Resources::SetContentRoot(content.path());
    }
    ~ContentFolderTest() override { engine::Resources::SetContentRoot({}); }

    // Writes `bytes` at `relative` below the content folder, making its folders.
    void WriteContent(const std::filesystem::path& relative, const std::string& bytes) {
        const std::filesystem::path path = content.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A new object of that name with a component T.
    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    engine::TestDriver driver;
    engine::TempFolder content;
};
