#include "engine/inspector/Inspector.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine::inspector {

namespace {

using platform::Key;

// Text size in pixels: readable at arm's length on the 540-pixel-wide portrait window.
constexpr float kFontPixels = 15.0f;
// The window first sits along the bottom edge, the full width and this share of the height, so
// the character in the middle of the portrait view stays in sight.
constexpr float kHeightShare = 0.42f;
// Gap to the framebuffer's edge, pixels.
constexpr float kMargin = 6.0f;
// Room left of each field for its label, in text heights.
constexpr float kLabelEms = 7.0f;
// From this width of the Scene page on, the tree and the selected object stand side by side
// (the tree taking kTreeShare of the width), else one above the other (kTreeShare of the height).
constexpr float kSideBySideWidth = 440.0f;
constexpr float kTreeShare = 0.4f;
// Time-scale presets and the slider's range.
constexpr float kTimeScales[] = {0.0f, 0.25f, 1.0f, 2.0f};
constexpr float kMaxTimeScale = 4.0f;

// ImGui's editing keys in the order of ImGuiKey_; Key numbers the KeysDown entries.
constexpr std::pair<ImGuiKey_, Key> kKeyMap[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::Enter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

}  // namespace

void Inspector::ContextDeleter::operator()(ImGuiContext* context) const {
  ImGui::DestroyContext(context);
}

Inspector::Inspector(Scene& scene, std::shared_ptr<const PreferenceStore> prefs)
    : scene_(scene), tree_(scene), record_(std::move(prefs)) {}

Inspector::~Inspector() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_.get());
  renderer_.Release();  // GL objects go with the context, if it is still there
}

void Inspector::SetOpen(bool value) {
  if (value == open()) return;
  SetOpenFlag(value);
  // Nothing held goes over to the next time it opens.
  mouse_.clear();
  shownDown_ = false;
  keyChanges_.clear();
  keysDown_ = {};
  wheel_ = 0.0f;
  wantsMouse_ = wantsText_ = false;
}

void Inspector::KeyEvent(Key key, bool down, platform::KeyModifiers modifiers) {
  if (key == Key::F1) {
    if (down && !f1Held_) Toggle();
    f1Held_ = down;
    return;
  }
  if (!open()) return;
  modifiers_ = modifiers;
  keyChanges_.push_back({key, down});
}

void Inspector::PointerMoved(Vec2 position) {
  if (!mouse_.empty() && !mouse_.back().down)
    mouse_.back().position = position;  // moves in a row: the last one counts
  else
    mouse_.push_back({position, std::nullopt});
}

void Inspector::PointerButton(bool down, Vec2 position) {
  mouse_.push_back({position, down});
}

void Inspector::FeedMouse(ImGuiIO& io) {
  Vec2 position = shownPointer_;
  std::size_t used = 0;
  for (; used < mouse_.size(); ++used) {
    const MouseEvent& e = mouse_[used];
    if (!e.down) {
      position = e.position;
      continue;
    }
    if (position != shownPointer_ || e.position != shownPointer_) {
      position = e.position;  // show the place first; the change follows next frame
      break;
    }
    shownDown_ = *e.down;
    ++used;
    break;
  }
  mouse_.erase(mouse_.begin(), mouse_.begin() + std::ptrdiff_t(used));
  shownPointer_ = position;
  io.MousePos = ImVec2(position.x, float(displayHeight_) - position.y);
  io.MouseDown[0] = shownDown_;
}

void Inspector::Scrolled(float lines) {
  wheel_ += lines;
}

void Inspector::TextTyped(std::string_view utf8) {
  if (!context_) return;
  ImGui::SetCurrentContext(context_.get());
  const std::string text(utf8);  // ImGui wants it terminated
  ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

bool Inspector::WantsPointer(Vec2 position) const {
  if (!open()) return false;
  const float y = float(displayHeight_) - position.y;  // ImGui counts from the top
  const bool overWindow = position.x >= windowMin_.x && position.x < windowMax_.x &&
                          y >= windowMin_.y && y < windowMax_.y;
  // ImGui's own answer (which also knows its pop-ups) holds for where it last saw the pointer.
  return overWindow || (wantsMouse_ && position == shownPointer_);
}

void Inspector::FeedKeys(ImGuiIO& io) {
  std::array<bool, std::size_t(Key::Count)> changed{};
  bool ordinaryPressed = false;
  std::size_t used = 0;
  for (; used < keyChanges_.size(); ++used) {
    const auto [key, down] = keyChanges_[used];
    const std::size_t i = std::size_t(key);
    if (keysDown_[i] == down) continue;  // a key repeat, or a release of a key never shown down
    if (changed[i] || ordinaryPressed) break;
    keysDown_[i] = down;
    changed[i] = true;
    ordinaryPressed = down && key < Key::Control;  // the modifiers come last in Key
  }
  keyChanges_.erase(keyChanges_.begin(), keyChanges_.begin() + std::ptrdiff_t(used));
  for (std::size_t i = 0; i < keysDown_.size(); ++i)
    io.KeysDown[i] = keysDown_[i];
  // A modifier counts as held while its key shows held, and while the last key event found it
  // held (it went down before the inspector opened).
  const auto held = [this](Key key) { return keysDown_[std::size_t(key)]; };
  io.KeyCtrl = held(Key::Control) || modifiers_.ctrl;
  io.KeyShift = held(Key::Shift) || modifiers_.shift;
  io.KeyAlt = held(Key::Alt) || modifiers_.alt;
  io.KeySuper = held(Key::Super) || modifiers_.super;
}

void Inspector::Draw(int width, int height, float frameSeconds) {
  BeginFrame(width, height, frameSeconds);
  Build();
  EndFrame();
}

void Inspector::ReleaseGpuResources() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_.get());
  renderer_.Release();
}

void Inspector::MakeContextCurrent() {
  if (context_) {
    ImGui::SetCurrentContext(context_.get());
    return;
  }
  IMGUI_CHECKVERSION();
  context_.reset(ImGui::CreateContext());
  ImGui::SetCurrentContext(context_.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written beside the game
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  for (const auto& [imguiKey, key] : kKeyMap)
    io.KeyMap[imguiKey] = int(key);
  const char* font = ui::FontLibrary::kDefaultRegular;
  std::error_code error;
  if (!std::filesystem::is_regular_file(font, error) ||
      !io.Fonts->AddFontFromFileTTF(font, kFontPixels))
    io.Fonts->AddFontDefault();
  // Builds the atlas now, so frames can be built before any GL context (the backend uploads it).
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 4.0f;
  style.FrameRounding = 2.0f;
  style.Colors[ImGuiCol_WindowBg].w = 0.9f;  // the game stays faintly visible behind
}

void Inspector::BeginFrame(int width, int height, float frameSeconds) {
  MakeContextCurrent();
  frameSeconds = std::max(frameSeconds, 1.0e-4f);  // ImGui needs time to pass
  realTime_ += frameSeconds;
  frameTimes_.Record(frameSeconds);
  displayHeight_ = height;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(width), float(height));
  io.DeltaTime = frameSeconds;
  FeedMouse(io);
  io.MouseWheel = wheel_;
  wheel_ = 0.0f;
  FeedKeys(io);
  renderer_.NewFrame();
  ImGui::NewFrame();
}

void Inspector::Build() {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const ImVec2 size(display.x - 2.0f * kMargin, display.y * kHeightShare);
  ImGui::SetNextWindowPos(ImVec2(kMargin, display.y - size.y - kMargin), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
  bool keepOpen = true;
  const bool expanded = ImGui::Begin("Inspector (F1)", &keepOpen);
  windowMin_ = ImGui::GetWindowPos();
  windowMax_ =
      ImVec2(windowMin_.x + ImGui::GetWindowWidth(), windowMin_.y + ImGui::GetWindowHeight());
  if (expanded) {
    ImGui::PushItemWidth(-ImGui::GetFontSize() * kLabelEms);
    ShowHeader();
    if (ImGui::BeginTabBar("pages")) {
      const auto tab = [this](const char* label, Page page) {
        const ImGuiTabItemFlags flags =
            pendingPage_ == page ? ImGuiTabItemFlags_SetSelected : ImGuiTabItemFlags_None;
        return ImGui::BeginTabItem(label, nullptr, flags);
      };
      if (tab("Scene", Page::Scene)) {
        tree_.ShowFilter();
        const ImVec2 room = ImGui::GetContentRegionAvail();
        const bool sideBySide = room.x >= kSideBySideWidth;
        ImGui::BeginChild(
            "tree",
            sideBySide ? ImVec2(room.x * kTreeShare, 0.0f) : ImVec2(0.0f, room.y * kTreeShare),
            true);
        tree_.Show();
        ImGui::EndChild();
        if (sideBySide) ImGui::SameLine();
        ImGui::BeginChild("object", ImVec2(0.0f, 0.0f), true);
        ImGui::PushItemWidth(-ImGui::GetFontSize() * kLabelEms);
        objectView_.Show(tree_.selected());
        ImGui::PopItemWidth();
        ImGui::EndChild();
        ImGui::EndTabItem();
      }
      if (tab("Frame", Page::Frame)) {
        ShowFramePage();
        ImGui::EndTabItem();
      }
      if (tab("Record", Page::Record)) {
        record_.Show(realTime_);
        ImGui::EndTabItem();
      }
      ImGui::EndTabBar();
    }
    pendingPage_.reset();
    ImGui::PopItemWidth();
  }
  ImGui::End();
  if (!keepOpen) SetOpen(false);
}

void Inspector::EndFrame() {
  ImGui::Render();
  ImDrawData& data = *ImGui::GetDrawData();
  drawCalls_ = 0;
  for (int i = 0; i < data.CmdListsCount; ++i)
    drawCalls_ += data.CmdLists[i]->CmdBuffer.Size;
  renderer_.Render(data);
  const ImGuiIO& io = ImGui::GetIO();
  wantsMouse_ = io.WantCaptureMouse;
  wantsText_ = io.WantTextInput;
  ++framesBuilt_;
}

void Inspector::ShowHeader() {
  const render::Renderer* renderer = scene_.Get<render::Renderer>();
  const render::DrawStats stats = renderer ? renderer->stats() : render::DrawStats{};
  const float average = frameTimes_.AverageMilliseconds();
  ImGui::Text("%.0f fps  %d draws  %zu tris", average > 0.0f ? 1000.0f / average : 0.0f,
              stats.drawCalls, stats.triangles);
  Time& time = scene_.time();
  for (const float preset : kTimeScales) {
    ImGui::SameLine();
    ImGui::PushID(&preset);
    char label[16];
    std::snprintf(label, sizeof label, "x%g", preset);
    if (ImGui::SmallButton(label)) time.SetTimeScale(preset);
    ImGui::PopID();
  }
  float scale = time.timeScale();
  if (ImGui::SliderFloat("time scale", &scale, 0.0f, kMaxTimeScale, "%.2f"))
    time.SetTimeScale(scale);
}

void Inspector::ShowFramePage() {
  ImGui::TextUnformatted("frame time");
  frameTimes_.Show();
  ImGui::Separator();
  const render::Renderer* renderer = scene_.Get<render::Renderer>();
  if (renderer) {
    const render::DrawStats& s = renderer->stats();
    ImGui::Text("3D draw calls   %d", s.drawCalls);
    ImGui::Text("triangles       %zu", s.triangles);
    ImGui::Text("instances       %d", s.instances);
    ImGui::Text("culled          %d", s.culled);
  } else {
    ImGui::TextDisabled("no 3D renderer in this scene");
  }
  if (const ui::UiSystem* ui = scene_.Get<ui::UiSystem>())
    ImGui::Text("UI quads        %zu", ui->drawList().primitives.size());
  ImGui::Text("inspector draws %d", drawCalls_);
  ImGui::Text("objects         %zu", scene_.objects().size());
  const Time& time = scene_.time();
  ImGui::Text("frame %ld, unscaled %.1f s", time.frameCount(), time.unscaledTime());
}

}  // namespace engine::inspector
