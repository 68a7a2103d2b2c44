#pragma once

#include "platform/ambiente/ambiente.h"
#include "support/scripted_host.h"
#include "voved/demo.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace support {

// A fresh environment for one test: its own folder with the local settings, the demo work-area
// settings files and a copy of the small demo database, opened; the scripted host; a fixed clock.
class AmbienteProva {
 public:
  explicit AmbienteProva(const voved::OpzioniDemo& opzioni = {});
  // The same environment around another host (the Qt host of the window tests); host() is then
  // the scripted host that nobody uses.
  explicit AmbienteProva(platform::Host& host, const voved::OpzioniDemo& opzioni = {});
  ~AmbienteProva();

  ScriptedHost& host() { return host_; }
  platform::Ambiente& ambiente() { return *ambiente_; }
  // The test's own folder: everything the environment writes stays under it.
  QString cartella() const { return dir_.path(); }
  QString localIni() const;
  QString fileDatabase() const { return fileDatabase_; }
  QString cartellaVoved() const { return cartellaVoved_; }

  // The clock every test starts with.
  static QDateTime adessoFisso() { return QDateTime(QDate(2025, 1, 15), QTime(10, 30)); }

 private:
  void prepara(platform::Host& host, const voved::OpzioniDemo& opzioni);

  QTemporaryDir dir_;
  ScriptedHost host_;
  QString fileDatabase_;
  QString cartellaVoved_;
  std::unique_ptr<platform::Ambiente> ambiente_;
};

// The gtest fixture over AmbienteProva.
class TestConAmbiente : public ::testing::Test {
 protected:
  TestConAmbiente() = default;
  explicit TestConAmbiente(const voved::OpzioniDemo& opzioni) : prova(opzioni) {}
  AmbienteProva prova;
  ScriptedHost& host() { return prova.host(); }
  platform::Ambiente& ambiente() { return prova.ambiente(); }
};

}  // namespace support
