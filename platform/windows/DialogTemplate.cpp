/*
 * Keeps a program-wide table of dialog templates under upper-case names and builds a template when
 * it is first looked up. RegisterDialogTemplate stores a maker function, FindDialogTemplate runs
 * it once and hands out the kept result afterwards, and the Ctl functions produce the control
 * records that makers put together. The table has no lock, so registration and lookup must not run
 * on several threads at once.
 */
#include "platform/windows/DialogTemplate.h"

#include <map>
#include <optional>

namespace {

struct TEntry {
  std::function<TDialogTemplate()> Make;
  std::optional<TDialogTemplate> Made;
};

std::map<QString, TEntry>& Registry() {
  // Made on the first call, because file-scope registrations in other source files may run before
  // this file's own statics exist.
  static std::map<QString, TEntry> registry;
  return registry;
}

TControlSpec MakeControl(TControlKind kind, int id, const QString& text, unsigned style) {
  TControlSpec control;
  control.Kind = kind;
  control.Id = id;
  control.Text = text;
  control.Style = style;
  return control;
}

}  // namespace

TControlSpec TControlSpec::Spanning(int columns) const {
  // Working on a copy lets calls be chained on a temporary, as in Edit(101).Spanning(2).Chars(10).
  TControlSpec copy = *this;
  copy.Span = columns;
  return copy;
}

TControlSpec TControlSpec::Chars(int width) const {
  TControlSpec copy = *this;
  copy.Width = width;
  return copy;
}

TControlSpec TControlSpec::InGroup(int group) const {
  TControlSpec copy = *this;
  copy.Group = group;
  return copy;
}

void RegisterDialogTemplate(const QString& name, std::function<TDialogTemplate()> make) {
  // Replacing an entry also drops its made template, so pointers handed out earlier for that name
  // become invalid.
  Registry()[name.toUpper()] = TEntry{std::move(make), std::nullopt};
}

const TDialogTemplate* FindDialogTemplate(const QString& name) {
  auto found = Registry().find(name.toUpper());
  if (found == Registry().end()) return nullptr;
  TEntry& entry = found->second;
  if (!entry.Made) entry.Made = entry.Make();
  // The pointer stays good while other names are registered, since map entries do not move.
  return &*entry.Made;
}

QStringList DialogTemplateNames() {
  QStringList names;
  for (const auto& entry : Registry()) names << entry.first;
  names.sort();
  return names;
}

namespace Ctl {

TControlSpec LText(const QString& text, int id, unsigned style) {
  return MakeControl(TControlKind::Static, id, text, style);
}
TControlSpec RText(const QString& text, int id, unsigned style) {
  // The alignment is added to the caller's styles: Disabled gives 0x0001 | 0x0004 = 0x0005.
  return MakeControl(TControlKind::Static, id, text, style | Right);
}
TControlSpec CText(const QString& text, int id, unsigned style) {
  return MakeControl(TControlKind::Static, id, text, style | Center);
}
TControlSpec Edit(int id, unsigned style, const QString& text) {
  return MakeControl(TControlKind::Edit, id, text, style);
}
TControlSpec CheckBox(int id, const QString& text, unsigned style) {
  return MakeControl(TControlKind::CheckBox, id, text, style);
}
TControlSpec RadioButton(int id, const QString& text, unsigned style) {
  return MakeControl(TControlKind::RadioButton, id, text, style);
}
TControlSpec PushButton(int id, const QString& text, unsigned style) {
  return MakeControl(TControlKind::PushButton, id, text, style);
}
TControlSpec DefPushButton(int id, const QString& text, unsigned style) {
  return MakeControl(TControlKind::PushButton, id, text, style | Default);
}
TControlSpec GroupBox(int id, const QString& text, std::vector<TTemplateRow> rows, unsigned style) {
  TControlSpec control = MakeControl(TControlKind::GroupBox, id, text, style);
  control.Rows = std::move(rows);
  return control;
}
TControlSpec ListBox(int id, unsigned style) { return MakeControl(TControlKind::ListBox, id, QString(), style); }
TControlSpec ComboBox(int id, unsigned style) { return MakeControl(TControlKind::ComboBox, id, QString(), style); }

}  // namespace Ctl
