#pragma once

// The student report window on the demo database, with a small known set of classes, courses, time
// fractions and students in place of the demo ones, and stand-ins for the parts of the window that
// come with the student field values, the record filter and the pickers.

#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/frm_video.h"
#include "output/lunghezze.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/students/definizioni_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace prova_alunni {

namespace mb = platform::mb;
using prints::students::Estensioni_QVALSTAL;
using prints::students::QVALSTAL;

class ProvaAlunni : public support::TestConAmbiente {
 protected:
  ProvaAlunni() = default;
  // The demo built with `opzioni`.
  explicit ProvaAlunni(const voved::OpzioniDemo& opzioni) : TestConAmbiente(opzioni) {}

  void SetUp() override {
    // The printer of the local settings, so the window does not ask for one at its load.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
    if (datiPropri) preparaDati();
  }

  // False: the demo database's own classes, courses, time fractions and students.
  bool datiPropri = true;

  QString fileIniCondiviso() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }

  // School 0001 (selected in the work area) has three classes and two time fractions in 2024; school
  // 0005 one time fraction and no classes; four students, one with a short id.
  void preparaDati() {
    platform::ini::writeString(QDir(prova.cartellaVoved()).filePath(QStringLiteral("ALU.INI")),
                               QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                               QStringLiteral("0001"));
    for (const char* tabella : {"tb_alu_classi", "tb_alu_cso", "tb_alu_ft", "tb_alu_parm", "tb_alu_alunni"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    const QString classe = QStringLiteral(
        "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
        "fs_classi_Sez, "
        "fs_classi_cso_id) VALUES (?, ?, ?, ?, ?, ?)");
    esegui(classe, {"0001", "2024", "C01", 1, "A", "MM01"});
    esegui(classe, {"0001", "2024", "C02", 2, "A", "MM01"});
    esegui(classe, {"0001", "2024", "C03", 3, "B", "EE01"});
    const QString corso =
        QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc, fs_cso_desc_tit) VALUES (?, ?, ?)");
    esegui(corso, {"EE01", "PRIMARIA", "LICENZA ELEMENTARE"});
    esegui(corso, {"MM01", "SECONDARIA I GRADO", "LICENZA MEDIA"});
    esegui(corso, {"", "SENZA CODICE", ""});
    const QString frazione = QStringLiteral(
        "INSERT INTO tb_alu_ft (fs_ft_sc_id, fs_ft_as, fs_ft_id, fs_ft_desc) VALUES (?, ?, ?, ?)");
    esegui(frazione, {"0001", "2024", "1", "PRIMO QUADRIMESTRE"});
    esegui(frazione, {"0001", "2024", "2", "SECONDO QUADRIMESTRE"});
    esegui(frazione, {"0005", "2024", "T", "TRIMESTRE"});
    esegui(QStringLiteral("INSERT INTO tb_alu_parm (fs_parm_sc_id, fi_parm_ft_molt) VALUES ('0001', 33)"));
    const QString alunno = QStringLiteral(
        "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_sc_id, fs_alu_cogn, fs_alu_nome, fi_alu_flg_dp) VALUES "
        "(?, "
        "'0001', ?, ?, ?)");
    esegui(alunno, {"00000001", "ROSSI", "MARIO", 1});
    esegui(alunno, {"00000002", "BIANCHI", "ANNA", 0});
    esegui(alunno, {"77", "VERDI", "LUCA", 2});
    esegui(alunno, {"00000004", "ROSSINI", "GIULIA", 1});
  }

  // The stand-ins: the saved definitions and widths read as the settings hold them, a chosen
  // definition put on the window, course names, every student accepted, the lines of the personal
  // data (codes 1 id, 3 surname, 4 name) and of the family (the member's slot text), the totals and
  // the footer as one line each, the third-area values read from the table.
  Estensioni_QVALSTAL sostituti() {
    Estensioni_QVALSTAL e;
    e.leggi_Parametri_Area = [this](QVALSTAL& f) {
      const QString file = fileIniCondiviso();
      output::Leggi_Stampe_Salvate(file, prints::students::Sezione_Selezioni(f.Modo_Esecuzione),
                                   f.Arrays.Stampe_Salvate);
      if (f.Modo_Esecuzione == prints::students::Modo_Documenti) {
        f.Leggi_Par_Fl_Prg_D();
        return;
      }
      output::Leggi_Lunghezze_Campi(file, prints::students::Sezione_Lunghezze_Alunni,
                                    output::Chiavi_Lunghezze_Alunni(), f.Arrays.Lunghezze_Campi_Aree);
    };
    e.Passa_A_Form_La_Selezione = [this](QVALSTAL& f, int indice) {
      definizioniApplicate << indice;
      if (indice < 0) return;
      const QStringList campi = f.Arrays.Stampe_Salvate[std::size_t(indice)].split(QLatin1Char('|'));
      f.Intesta_Stampa.setText(campi.value(1));
      for (int k = 0; k < 5; ++k) {
        f.Arrays.Campi_Selezionati[std::size_t(k)] = campi.value(k + 2);
        f.Arrays.Campi_In_Stampa[std::size_t(k)] = campi.value(k + 2);
      }
      f.Riga_Sep.setValue(campi.value(7) == QLatin1String("1") ? 1 : 0);
    };
    e.Leggi_Id_Corso = [](QVALSTAL& f, const QString& corso, QString& descrizione) {
      platform::db::Recordset rs = f.ambiente().connessione().query(
          QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = ?"), {corso});
      if (!rs.eof()) descrizione = rs.text(QStringLiteral("fs_cso_desc"));
    };
    e.FiltraSelezioni = [this](QVALSTAL& f, int& Salta, QString& Vlc, int& id) {
      Salta = 0;
      const QString cognome = f.Alu.text(QStringLiteral("fs_alu_cogn"));
      if (esiti.count(cognome) != 0) Salta = esiti.at(cognome);
      if (Salta == 99) {
        Vlc = QStringLiteral("S");
        id = 7;
      }
    };
    e.Sostituisci_Campi = [this](QVALSTAL& f, const QString& Vlc, int id) {
      sostituzioni << f.Alu.text(QStringLiteral("fs_alu_cogn")) + QStringLiteral(":") + Vlc +
                          QString::number(id);
    };
    e.Leggi_Id_Familiari = [this](QVALSTAL&, const QString& idAlunno, std::array<QString, 11>& familiari) {
      if (famiglie.count(idAlunno) != 0) familiari = famiglie.at(idAlunno);
    };
    e.RigaDiStampa_da_Anagrafe = [](QVALSTAL& f, QString& riga) {
      static const std::map<int, const char*> colonne = {
          {1, "fs_alu_id"}, {3, "fs_alu_cogn"}, {4, "fs_alu_nome"}};
      const QString& campi = f.Arrays.Campi_In_Stampa[0];
      for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
        const int codice = campi.mid(p, 2).toInt();
        const QString valore =
            colonne.count(codice) != 0 ? f.Alu.text(QString::fromLatin1(colonne.at(codice))) : QString();
        const int larghezza = f.Lunghezze.Lunghezze_Area_1[std::size_t(codice == 30 ? 2 : codice)];
        riga += output::FormattaStringa(f.ambiente(), valore, 0, larghezza) + f.Br;
      }
    };
    e.RigaDiStampa_da_Familiar = [](QVALSTAL& f, QString& riga, int& membro) {
      const QString valore = f.Id_Familiari[std::size_t(std::max(membro, 0))];
      riga += output::FormattaStringa(f.ambiente(), valore, 0, f.Lunghezze.Lunghezze_Area_2[0]) + f.Br;
    };
    e.Stampa_Totali = [](QVALSTAL& f) { f.Output_Riga(QStringLiteral("TOTALI")); };
    e.Stampa_Fine_Pagina = [](QVALSTAL& f) { f.Output_Riga(QStringLiteral("FINE")); };
    e.Leggi_Id_Val_3_Area = [](QVALSTAL& f, const QString& scuola, const QString& anno,
                               const QString& frazione, QString& valori) {
      platform::db::Recordset rs = f.ambiente().connessione().query(
          QStringLiteral("SELECT * FROM tb_alu_vd3_brondal WHERE fs_vd3_sc_id = ? AND fs_vd3_as = ? AND "
                         "fs_vd3_ft_id = ? AND fs_vd3_alu_id = ?"),
          {scuola, anno, frazione, f.Alu.text(QStringLiteral("fs_alu_id"))});
      if (rs.eof()) return;
      const auto campo = [&rs](const char* colonna, int larghezza) {
        return rs.isNull(QString::fromLatin1(colonna)) ? QString(larghezza, QLatin1Char('-'))
                                                       : rs.text(QString::fromLatin1(colonna))
                                                             .trimmed()
                                                             .rightJustified(larghezza, QLatin1Char(' '));
      };
      valori = QStringLiteral("|") + campo("fs_vd3_ore_lez", 5) + QStringLiteral("|") +
               campo("fs_vd3_ass_h", 4) + QStringLiteral("|") + campo("fs_vd3_vt", 4) + QStringLiteral("|");
    };
    return e;
  }

  // Opens the window from the menu's side: shown without blocking, loaded and activated.
  QVALSTAL& apri(const QString& modo = QStringLiteral("E")) { return apri(modo, sostituti()); }
  QVALSTAL& apri(const QString& modo, Estensioni_QVALSTAL estensioni) {
    auto form = std::make_unique<QVALSTAL>(ambiente(), modo, std::move(estensioni));
    QVALSTAL& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // The templates folder of mode "D", with its files, and the rest of the document settings.
  QString preparaDocumenti(const QStringList& modelli = {}) {
    const QString cartella = prova.cartella() + QStringLiteral("/testi/");
    QDir().mkpath(cartella);
    for (const QString& nome : modelli) {
      QFile file(cartella + nome);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString condiviso = fileIniCondiviso();
    const QString ambienteIni = QStringLiteral("AMBIENTE");
    platform::ini::writeString(condiviso, ambienteIni, QStringLiteral("Path_Testi"), cartella);
    platform::ini::writeString(condiviso, ambienteIni, QStringLiteral("Path_File_Rtf"), prova.cartella());
    platform::ini::writeString(condiviso, ambienteIni, QStringLiteral("Estens_files"),
                               QStringLiteral(".TXT"));
    platform::ini::writeString(prova.localIni(), ambienteIni, QStringLiteral("Editor_Testi"),
                               QStringLiteral("editor"));
    return cartella;
  }

  // Runs the print on the preview and gives back its records, trailing blanks dropped; the preview
  // window is closed afterwards.
  QStringList stampaVideo(QVALSTAL& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }

  QStringList chiudiVideo() { return support::chiudiVideo(host()); }

  static QStringList voci(const platform::ListControl& lista) {
    QStringList testi;
    for (int i = 0; i < lista.listCount(); ++i) testi << lista.list(i);
    return testi;
  }

  // What the stand-in filter answers for a surname (0 when not listed).
  std::map<QString, int> esiti;
  // The family slots of a student id.
  std::map<QString, std::array<QString, 11>> famiglie;
  // The definitions the window applied, and the replacements it asked for.
  QList<int> definizioniApplicate;
  QStringList sostituzioni;
};

}  // namespace prova_alunni
