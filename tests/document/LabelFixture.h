#pragma once
// A label window on one label type, set up as the program sets it up, for the canvas and object
// tests. The window stays hidden unless a test shows it.

#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StreamTypes.h"
#include "objects/LabObjWindow.h"
#include "platform/desktop/ProgramFiles.h"
#include "stock/LabelTypes.h"
#include "stream/Collection.h"
#include "stream/GlobalStream.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// 63.5 x 38.1 mm: 240 x 144 pixels at 96 pixels per inch.
inline std::unique_ptr<TLabelType> AddressLabel() {
  return std::make_unique<TLabelType>("Address 63.5 x 38.1", 3, 7, 63.5, 38.1, 15.15, 7.25, 2.5, 0, QString(), true);
}
// 105.8 mm wide: 400 pixels.
inline std::unique_ptr<TLabelType> WideLabel() {
  return std::make_unique<TLabelType>("Wide 105.8 x 50", 2, 5, 105.8, 50, 10, 0, 0, 0, QString(), true);
}

inline void UseLabelTypes(std::unique_ptr<TLabelType> first, std::unique_ptr<TLabelType> second = nullptr) {
  auto types = std::make_unique<TCollection>(10, 5);
  types->Insert(std::move(first));
  if (second) types->Insert(std::move(second));
  SetLabelTypes(std::move(types));
}

// The record of a streamable as Put writes it.
inline QByteArray Record(TStreamable* object) {
  TGlobalStream s(1024, GHND, true);
  s.Put(object);
  s.Truncate();
  return s.Block();
}

template <class T>
std::unique_ptr<T> FromRecord(const QByteArray& bytes, int16_t* status = nullptr) {
  TGlobalStream s(bytes, GHND, false);
  auto object = s.GetAs<T>();
  if (status) *status = s.Status;
  return object;
}

class TLabelFixture : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStreamTypes();
    RegisterPlatformStreamTypes();
    ProgramFiles().IniFileName = QDir(qEnvironmentVariable("TAGWRITE_HOME")).filePath("TAGWRITE.INI");
    QFile::remove(ProgramFiles().IniFileName);  // no label type chosen by an earlier test
    UseLabelTypes(AddressLabel(), WideLabel());
    Window = std::make_unique<TLabWindow>();
    Window->resize(400, 300);
    Window->SetupWindow();
  }
  void TearDown() override {
    Window.reset();
    SetLabelTypes(std::make_unique<TCollection>(10, 5));
    CurrentLabelType = nullptr;
  }

  TPasteWindow& Canvas() { return *Window->Canvas; }
  // The wide label type: the canvas 400 pixels wide.
  void UseWideLabel() {
    Window->LabelType = LabelTypeAt(1);
    Canvas().Reposition();
  }
  // An object of kind T added as the Objects menu adds it: selected and centred, one step for Undo.
  template <class T>
  T* Add() {
    auto* obj = new T(&Canvas());
    Canvas().AddObject(obj);
    Window->Checkpoint();
    return obj;
  }
  // The canvas saved and read back into the window, as a label file would be.
  void SaveAndReload() {
    const QByteArray bytes = Record(Window->Canvas.get());
    Window->InstallCanvas(FromRecord<TPasteWindow>(bytes));
    Canvas().DeselectAll();
  }
  TLabObjWindow* Child(int i) { return dynamic_cast<TLabObjWindow*>(Canvas().ChildAt(i)); }

  std::unique_ptr<TLabWindow> Window;
};
