// The "edit" scene: an edit with a selection and the caret on a light
// strip, a password field, and the blog editor without and with the
// screenshot preview.
#include <cstdlib>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/gui/EditModel.h"
#include "tools/ui_gallery/EditScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiBlogEdit.h"
#include "ui/controls/uiBlogInput.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

using namespace edit_scene;

// A blog editor whose posts go nowhere.
class GalleryBlog : public uiBlogEdit {
public:
    void Send(const char*, const char*) override {}
};

// A light strip with an edit on it.
uiEditCtrl* PlaceEdit(GUI* root, int32_t x, int32_t y, const char* text)
{
    auto* strip = new NotifyRecorder;
    strip->SetFill(0xFFF4F0E6);
    auto* edit = new uiEditCtrl;
    if (!strip->Create("edit strip", kEditW + 8, 24, nullptr, 0) || !root->AddChild(strip, x - 4, y - 4) ||
        !edit->Create("edit", kEditW, 16, nullptr, 0) || !strip->AddChild(edit, 4, 4)) {
        delete edit;
        return nullptr;
    }
    edit->SetText(text, 0, 0);
    return edit;
}

GalleryBlog* PlaceBlog(GUI* root, int32_t x, int32_t y, const std::string& picture, const char* text)
{
    auto* blog = new GalleryBlog;
    if (!blog->Create("blog", 578, 190, nullptr, 0) || !root->AddChild(blog, x, y)) {
        delete blog;
        return nullptr;
    }
    blog->Open(picture.c_str(), picture.empty() ? 0 : 1, 1);
    blog->GetInput()->SetText(text, 0, 0);
    return blog;
}

} // namespace

bool BuildEditScene(SceneHost& host)
{
    GUI* root = host.Root();
    uiEditCtrl* edit = PlaceEdit(root, kEditX, kEditY, "麻将 Vellmora 欢迎你");
    uiEditCtrl* password = PlaceEdit(root, kPasswordX, kPasswordY, "secret密码");
    if (!edit || !password)
        return false;
    password->SetEncrypt(1);
    const std::string picture = ResolvePath("Faces/0.png");
    if (!PlaceBlog(root, kSmallBlogX, kSmallBlogY, "", "今天手气不错，连胡三把！") ||
        !PlaceBlog(root, kLargeBlogX, kLargeBlogY, picture, "看我这手牌"))
        return false;
    host.RunFrame();  // the editors take the focus as they come into sight
    edit->SetShellRole(kRoleActive);
    edit->Model().SetSelectionAnchor(kSelectFrom);
    edit->SetCaret(kSelectTo, 0);
    host.Render();
    return true;
}
