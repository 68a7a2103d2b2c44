// The staff documents window on the demo database, with two employees of its own: the load, the
// template and definition controls, the checks of "&OK" and whole runs that write documents.

#include "documents/fusione.h"
#include "output/definizioni.h"
#include "output/documenti_form.h"
#include "output/input_va.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "platform/text/codec.h"
#include "prints/staff_documents/definizioni_documenti.h"
#include "prints/staff_documents/qvdistdo.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using prints::staff_documents::QVDISTDO;

const QString kAmbiente = QStringLiteral("AMBIENTE");

class FinestraDocumenti : public support::TestConAmbiente {
 protected:
  FinestraDocumenti() = default;
  explicit FinestraDocumenti(const voved::OpzioniDemo& opzioni) : TestConAmbiente(opzioni) {}

  void SetUp() override {
    // The templates the suite ships, in the install's data folder, where the load finds them.
    const QString origine = QStringLiteral(BRONDAL_DATA_SORGENTE "/modelli/personale");
    const QString spediti = ambiente().cartelle().dataDir + QStringLiteral("/modelli/personale");
    QDir().mkpath(spediti);
    for (const QString& nome : QDir(origine).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(origine + QLatin1Char('/') + nome, spediti + QLatin1Char('/') + nome));
    modelli = prova.cartella() + QStringLiteral("/modelli/");
    documenti = prova.cartella() + QStringLiteral("/documenti/");
    QDir().mkpath(documenti);
    platform::ini::writeString(fileIni(), kAmbiente, QStringLiteral("Path_Img_Per"), modelli);
    platform::ini::writeString(fileIni(), kAmbiente, QStringLiteral("Path_File_Per"), documenti);
    platform::ini::writeString(prova.localIni(), kAmbiente, QStringLiteral("Editor_Rtf"), QStringLiteral("lowriter"));
    inserisciDipendenti();
  }

  QString fileIni() { return shell::File_Ini_Condiviso(ambiente()); }

  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }

  // Two employees whose surnames begin with ZETA (no demo employee's does): a woman with two
  // services and two absences of the school year 2024/25, a man with one service and no absence.
  void inserisciDipendenti() {
    const QString dip = QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_npsf_dpt, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fd_dip_dnasc, "
        "fs_dip_cnasc_id, fs_dip_cod_fisc, fs_dip_st_civ, fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp, "
        "fs_dip_res_via, fs_dip_res_comune, fs_dip_res_cap, fs_dip_res_fraz, fs_dip_res_tel, fs_dip_email, "
        "fs_dip_cod_st, fs_dip_sosp_retr, fs_dip_cod_liq, fs_dip_com_fis, fs_dip_mod_pag, fs_dip_banca, "
        "fs_dip_age_cod_id, fs_dip_num_c_c, fs_dip_ib_copa, fs_dip_ib_c1, fs_dip_ib_c2, fs_dip_uff_liq_id, "
        "fs_dip_cod_inps, fs_dip_cod_contr, fs_dip_tipo_contr, fs_dip_qual_assic) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    esegui(dip, {"9001", "12345678", "ZETA DELLA VALLE{1}", "MARIA ANNA", "F", QDate(1970, 3, 5), "0002",
                 "ZTDMRN70C45A475X", "4", "D", "N", "0", "VIA DEI PRIORI 1", "0001", "06121", "0002", "075 111111",
                 "m.zeta@scuola.it", "0000009001", "2", "01", "G478", "2", "07601", "03000", "000012345678", "IT",
                 "5", "X", "RTS054", "5123456789", "01", "01", "2"});
    esegui(dip, {"9002", QVariant(), "ZETA ROSSI", "GIOVANNI", "M", QDate(1965, 12, 31), "0001", "ZTRGNN65T31G478Y",
                 "4", "A", "N", "0", "VIA VERDI 2", "0001", "06121", "0000", QVariant(), QVariant(), "0000009002", "0",
                 "02", "G478", "0", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "NOIPA",
                 "5987654321", "01", "01", "1"});
    const QString scol = QStringLiteral(
        "INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_anno1, fs_scol_anno2, fd_scol_ini, "
        "fd_scol_end, fd_scol_dec_eco, fs_scol_sc_serv, fs_scol_doc_ata, fs_scol_cat, fs_scol_autn, "
        "fs_scol_tpserv, fs_scol_tpatt, fs_scol_tposto, fs_scol_clcon, fs_scol_mans, fs_scol_liv, fs_scol_pag, "
        "fs_scol_sit_prev, fn_scol_ore_cont, fn_scol_ore_comp, fs_scol_catted, fs_scol_prot_cont, "
        "fd_scol_dt_prot, fi_scol_n_cont, fn_scol_stip_l, fn_scol_iis_l, fs_scol_sostit, fs_scol_motivo, "
        "fs_scol_note) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    esegui(scol, {"9001", "000001", "2024", "2025", QDate(2024, 9, 1), QVariant(), QDate(2024, 9, 1), "PGEE812012",
                  "0", "R01", "USR", "01", "01", "CO", "EEEE", QVariant(), "K4", "00001", "01", 18, QVariant(), "1",
                  "1234", QDate(2024, 8, 20), 1, 12000, QVariant(), QVariant(), QVariant(), "Servizio {di} ruolo"});
    esegui(scol, {"9001", "000002", "2024", QVariant(), QDate(2024, 9, 1), QDate(2025, 6, 30), QVariant(),
                  "PGMM812011", "0", "N08", "DS", "02", QVariant(), "CO", "A022", QVariant(), "K6", "00001", "02", 4,
                  2, "0", QVariant(), QVariant(), QVariant(), 3000.5, 250, "BIANCHI LUCA", "Maternità", QVariant()});
    esegui(scol, {"9002", "000001", "2024", "2025", QDate(2024, 9, 1), QDate(2025, 8, 31), QVariant(), "PGIC81200X",
                  "1", "R01", "USR", "01", QVariant(), "OD", QVariant(), "CS", "K1", "00001", "01", 36, QVariant(),
                  QVariant(), QVariant(), QVariant(), QVariant(), 18500, 600, QVariant(), QVariant(), QVariant()});
    const QString ass = QStringLiteral(
        "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen, "
        "fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, fi_assdip_gg3, fn_assdip_perc3, "
        "fi_assdip_dec_num, fs_assdip_prot, fd_assdip_prot_dt, fd_assdip_dt_rich, fi_assdip_inv_rag, "
        "fi_assdip_comp_acc, fs_assdip_note) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    esegui(ass, {"9001", QDate(2024, 10, 1), QDate(2025, 1, 31), "MAO", 123, 100, QVariant(), QVariant(), QVariant(),
                 QVariant(), 45, "5678", QDate(2024, 9, 20), QDate(2024, 9, 15), 1, 0, "Nota"});
    esegui(ass, {"9001", QDate(2025, 2, 1), QDate(2025, 3, 31), "CP", 30, 30, 29, 0, QVariant(), QVariant(),
                 QVariant(), "5700", QVariant(), QVariant(), 0, 0, QVariant()});
  }

  QVDISTDO& apri() {
    auto form = std::make_unique<QVDISTDO>(ambiente());
    QVDISTDO& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Only the two employees of the fixture, in the school year 2024/25.
  static void soloZeta(QVDISTDO& f) {
    f.Anno_Sc1.setText(QStringLiteral("2024"));
    f.Scelta_Anno();
    f.Cod_In.setText(QStringLiteral("ZETA"));
    f.Cod_Fi.setText(QStringLiteral("ZETA"));
  }

  static void scegliModello(QVDISTDO& f, const QString& nome) {
    const int i = f.Lista_Img.findItem(nome);
    ASSERT_GT(i, 0) << nome.toStdString();
    ASSERT_TRUE(f.Lista_Img.choose(i));
  }

  // The answers of every value dialog of a run, `quanti` of them: a typed value (the box "don't
  // ask again" ticked), or the rows `servizi` and `assenze` of the lists in turn (the first row
  // when none is left). The modes met are kept in `modi`.
  void rispondiValori(int quanti, QList<int> servizi = {}, QList<int> assenze = {}) {
    sceltaServizi = servizi;
    sceltaAssenze = assenze;
    for (int n = 0; n < quanti; ++n)
      host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [this](output::Input_Va& d) {
        const QString modo = shell::globali(ambiente()).Modo_Esecuzione;
        modi << modo;
        if (modo == QLatin1String("D")) {
          d.Testo_Input.setText(QStringLiteral("V") + QString::number(modi.size()));
          d.Modifica.setValue(1);
          d.CmdOk.click();
          return;
        }
        QList<int>& scelte = modo == QLatin1String("DS") ? sceltaServizi : sceltaAssenze;
        const int passi = modo == QLatin1String("DAI") ? 2 : 1;
        for (int p = 0; p < passi; ++p) {
          d.Lista_Righe.choose(scelte.isEmpty() ? 0 : scelte.takeFirst());
          d.CmdOk.click();
        }
      });
  }

  static QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  // The escaped "\\", "{" and "}" of an RTF line.
  static qsizetype escape(const QByteArray& riga) {
    qsizetype n = 0;
    for (qsizetype k = 0; k + 1 < riga.size(); ++k)
      if (riga.at(k) == '\\') {
        const char dopo = riga.at(k + 1);
        if (dopo == '{' || dopo == '}' || dopo == '\\') ++n;
        ++k;
      }
    return n;
  }

  // The independent checks of a written document against its template: every line ends CR LF, the
  // braces balance, no field is left but those of code 0, unrtf reads it and finds `valori`.
  void verificaDocumento(const QString& documento, const QString& modello, const QStringList& valori) {
    SCOPED_TRACE(documento.toStdString());
    const QByteArray byte = leggi(documento);
    ASSERT_FALSE(byte.isEmpty());
    ASSERT_TRUE(byte.endsWith("\r\n"));
    // Every line ends CR LF, and no CR or LF stands alone.
    QByteArray senzaFini = byte;
    senzaFini.replace("\r\n", "");
    EXPECT_FALSE(senzaFini.contains('\r'));
    EXPECT_FALSE(senzaFini.contains('\n'));
    QList<QByteArray> righe = byte.split('\n');
    righe.removeLast();
    const QStringList righeModello = documents::Righe_Modello(modello);
    ASSERT_EQ(righe.size(), righeModello.size());
    int graffe = 0;
    for (qsizetype i = 0; i < righe.size(); ++i) {
      QByteArray riga = righe.at(i);
      riga.chop(1);
      for (qsizetype k = 0; k < riga.size(); ++k) {
        if (riga.at(k) == '\\') {
          ++k;
          continue;
        }
        if (riga.at(k) == '{') ++graffe;
        if (riga.at(k) == '}') --graffe;
      }
      // Every value fills its field's width: a line grows only by the escapes of its values.
      EXPECT_EQ(riga.size() - righeModello.at(i).size(), escape(riga) - escape(righeModello.at(i).toLatin1()))
          << "riga " << i + 1;
      bool codiceZero = false;
      for (const documents::Campo& c : documents::Campi_Riga(righeModello.at(i))) codiceZero |= c.codice == 0;
      if (!codiceZero) {
        EXPECT_FALSE(riga.contains("##")) << "riga " << i + 1 << ": " << riga.constData();
      }
    }
    EXPECT_EQ(graffe, 0);
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), documento});
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    EXPECT_EQ(unrtf.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(unrtf.exitCode(), 0);
    const QString testo = QString::fromLatin1(unrtf.readAllStandardOutput());
    for (const QString& v : valori) EXPECT_TRUE(testo.contains(v)) << v.toStdString();
  }

  // Compares with the golden file tests/data/documenti_personale/<file>; with BRONDAL_AGGIORNA_ORO
  // set in the environment the file is written instead.
  void confrontaOro(const QString& documento, const QString& oro) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/documenti_personale/") + oro;
    const QByteArray byte = leggi(documento);
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(QFileInfo(percorso).absolutePath());
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(byte);
      return;
    }
    const QList<QByteArray> attese = leggi(percorso).split('\n');
    const QList<QByteArray> ottenute = byte.split('\n');
    ASSERT_FALSE(attese.isEmpty()) << percorso.toStdString();
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << oro.toStdString() << " riga " << i + 1;
  }

  QString modelli;
  QString documenti;
  QStringList modi;
  QList<int> sceltaServizi;
  QList<int> sceltaAssenze;
};

TEST_F(FinestraDocumenti, LaPrimaAperturaScriveLeDueDefinizioniEApplicaLaPrima) {
  QVDISTDO& f = apri();
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.caption(), QStringLiteral("STAMPA DOCUMENTI DA AREA PERSONALE"));
  EXPECT_TRUE(host().messages().empty());
  const QString sezione = prints::staff_documents::Sezione_Documenti_Personale();
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Selezione000"), {}, sezione, fileIni()),
            QStringLiteral("|Lista dei parametri stampabili su documenti del Personale|ParStDip.rtf|||||"));
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Selezione001"), {}, sezione, fileIni()),
            QStringLiteral("|Lettera trasmissione congedi parentali a MEF|Invio_Decreto_Assenza.rtf|||||"));
  ASSERT_EQ(f.Stampa_Sel.listCount(), 2);
  EXPECT_EQ(f.Stampa_Sel.list(0), QStringLiteral("001 - Lista dei parametri stampabili su documenti del Personale"));
  EXPECT_EQ(f.Stampa_Sel.list(1), QStringLiteral("002 - Lettera trasmissione congedi parentali a MEF"));
  // The shipped templates were put in the templates folder, and the first definition chose one.
  EXPECT_TRUE(QFile::exists(modelli + QStringLiteral("ParStDip.rtf")));
  ASSERT_EQ(f.Lista_Img.listCount(), 3);
  EXPECT_EQ(f.Lista_Img.list(0), QString());
  EXPECT_EQ(f.Lista_Img.list(1), QStringLiteral("Invio_Decreto_Assenza.rtf"));
  EXPECT_EQ(f.Lista_Img.list(2), QStringLiteral("ParStDip.rtf"));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("ParStDip.rtf"));
  EXPECT_EQ(f.Intesta_Stampa.text(), QStringLiteral("Lista dei parametri stampabili su documenti del Personale"));
  EXPECT_TRUE(f.Cmd_Edit.enabled());
  // The window's defaults.
  EXPECT_TRUE(f.Tp_st(2).value());
  EXPECT_EQ(f.Scelta_P, 3);
  EXPECT_EQ(f.Data_Stampa.text(), QStringLiteral("15/01/2025"));
  const QString anno = shell::globali(ambiente()).Anno_Scol_Selezionato;
  EXPECT_EQ(f.Anno_Sc1.text(), anno);
  EXPECT_EQ(f.Anno_Sc2.text(), QString::number(anno.toInt() + 1));
  EXPECT_FALSE(f.Anno_Sc2.enabled());
  EXPECT_EQ(f.Sesso_Sel.listCount(), 3);
  EXPECT_EQ(f.Scuola_Sel.list(1).left(7), QStringLiteral("0001 - "));
  for (int i = 0; i < f.Qualifica_Sel.listCount(); ++i)
    EXPECT_FALSE(f.Qualifica_Sel.list(i).toUpper().contains(QStringLiteral("ARRETRATI"))) << i;
}

// A school that never set its templates folder is offered one of the person's own (the install's
// folder is read-only), and the shipped templates go there at the first opening.
TEST_F(FinestraDocumenti, SenzaCartellaDeiTestiLaPropostaELaCartellaDellUtente) {
  platform::ini::writeString(fileIni(), kAmbiente, QStringLiteral("Path_Img_Per"), QString());
  const QString proposta = ambiente().cartelle().userDataDir + QStringLiteral("/IMG/");
  int mostrato = 0;
  host().onModal<output::ParStDoc>(QStringLiteral("ParStDoc"), [&](output::ParStDoc& p) {
    ++mostrato;
    EXPECT_EQ(p.Path_Img.text(), proposta);
    p.CmdOk.click();
  });
  QVDISTDO& f = apri();
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(mostrato, 1);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Path_Img_Per"), {}, kAmbiente, fileIni()), proposta);
  const QStringList spediti =
      QDir(ambiente().cartelle().dataDir + QStringLiteral("/modelli/personale")).entryList(QDir::Files);
  ASSERT_FALSE(spediti.isEmpty());
  EXPECT_EQ(QDir(proposta).entryList(QDir::Files), spediti);
  EXPECT_FALSE(QFileInfo::exists(ambiente().cartelle().dataDir + QStringLiteral("/IMG")));
}

// A field that cannot be read is told with its code as a number, with its leading blank, in every
// reader; the field stays empty.
TEST_F(FinestraDocumenti, UnCampoIlleggibileSiDiceColSuoCodice) {
  QVDISTDO& f = apri();
  ASSERT_TRUE(f.isLoaded());
  // No employee is current: the reading of the field fails.
  QString campo = QStringLiteral("prima");
  int tipo = -1;
  const QString inizio = QStringLiteral(
      "Si è verificato un errore sul campo  3della SubSelect_Da_Anagrafe_Dipendenti.L'elaboraz.ne riprende "
      "dal "
      "campo successivo:\n\r");
  host().answerMessage(mb::Ok, inizio);
  f.Select_Da_Anagrafe_Dipendenti(3, campo, tipo);
  EXPECT_TRUE(campo.isEmpty());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().back().text.startsWith(inizio))
      << host().messages().back().text.toStdString();
  EXPECT_EQ(host().messages().back().style & 0x70, mb::Critical);
}

TEST_F(FinestraDocumenti, UnaCartellaDiModelliGiaModificataNonVieneSovrascritta) {
  QDir().mkpath(modelli);
  {
    QFile mio(modelli + QStringLiteral("parstdip.RTF"));
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    mio.write("{\\rtf1 mio}\r\n");
  }
  QVDISTDO& f = apri();
  EXPECT_EQ(leggi(modelli + QStringLiteral("parstdip.RTF")), QByteArray("{\\rtf1 mio}\r\n"));
  EXPECT_FALSE(QFile::exists(modelli + QStringLiteral("ParStDip.rtf")));
  EXPECT_TRUE(QFile::exists(modelli + QStringLiteral("Invio_Decreto_Assenza.rtf")));
  // The definition finds its template without regard to letter case; the list, which has the
  // focus, gives the box the name the file has.
  EXPECT_EQ(f.Lista_Img.text(), QStringLiteral("parstdip.RTF"));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("parstdip.RTF"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("parstdip.RTF"));
}

TEST_F(FinestraDocumenti, IlNomeDelTestoVieneControllatoAllUscitaDallaCasella) {
  QVDISTDO& f = apri();
  const struct {
    const char* nome;
    const char* messaggio;  // nullptr: accepted
  } casi[] = {
      {"a.rtf", nullptr},
      {"Lettera Nuova.RTF", nullptr},
      {"lettera.doc", "Il nome del file deve avere la estensione <.RTF>"},
      {".rtf", "Il nome del file deve essere almeno di 5 caratteri"},
      {"../x.rtf", "Il nome del file non deve contenere percorsi"},
      {"sub/x.rtf", "Il nome del file non deve contenere percorsi"},
      {"C:x.rtf", "Il nome del file non deve contenere percorsi"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::size_t prima = host().messages().size();
    if (c.messaggio != nullptr) host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    ASSERT_TRUE(f.Nome_Testo.focus());
    ASSERT_TRUE(f.Nome_Testo.edit(QString::fromUtf8(c.nome)));
    f.Intesta_Stampa.focus();
    if (c.messaggio == nullptr) {
      EXPECT_EQ(host().messages().size(), prima);
      EXPECT_EQ(f.Arrays.Campi_In_Stampa[0], QString::fromUtf8(c.nome));
      EXPECT_TRUE(f.Cmd_Edit.enabled());
    } else {
      ASSERT_EQ(host().messages().size(), prima + 1);
      EXPECT_EQ(host().messages().back().text, QString::fromUtf8(c.messaggio));
      EXPECT_TRUE(f.Nome_Testo.hasFocus());
      EXPECT_NE(f.Arrays.Campi_In_Stampa[0], QString::fromUtf8(c.nome));
    }
  }
}

TEST_F(FinestraDocumenti, VariaIlTestoApreIlModelloECreaQuelloNuovo) {
  QVDISTDO& f = apri();
  // An existing template is opened as it is.
  const QByteArray prima = leggi(modelli + QStringLiteral("ParStDip.rtf"));
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(host().documentsOpened(), QStringList({modelli + QStringLiteral("ParStDip.rtf")}));
  EXPECT_EQ(leggi(modelli + QStringLiteral("ParStDip.rtf")), prima);

  // A new name: an empty RTF is made for the word processor, and the list then shows it.
  ASSERT_TRUE(f.Nome_Testo.focus());
  ASSERT_TRUE(f.Nome_Testo.edit(QStringLiteral("Nuovo.rtf")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  host().answerMessage(mb::Ok, QStringLiteral("Digitare Ok per proseguire."));
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(host().documentsOpened().last(), modelli + QStringLiteral("Nuovo.rtf"));
  EXPECT_EQ(leggi(modelli + QStringLiteral("Nuovo.rtf")), QByteArray(output::Rtf_Vuoto));
  EXPECT_GE(f.Lista_Img.findItem(QStringLiteral("Nuovo.rtf")), 1);
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(host().messages().back().title, f.caption());
}

TEST_F(FinestraDocumenti, OkRifiutaUnTestoConSpaziOInesistenteOUnaCartellaCheSovrascriverebbeIlTesto) {
  QVDISTDO& f = apri();
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("Lettera Nuova.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("Non sono ammessi spazi"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Non sono ammessi spazi nei nomi dei file immagine"));

  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("Manca.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("non esiste"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Il testo richiamato in stampa nel percorso ") + modelli +
                                               QStringLiteral("Manca.rtf non esiste. Impossibile proseguire"));
  EXPECT_EQ(host().beeps(), 1);

  // The output folder reached by another name is the templates folder: nothing is written.
  const QByteArray prima = leggi(modelli + QStringLiteral("ParStDip.rtf"));
  f.Path_File_Rtf = modelli + QStringLiteral("../modelli/");
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("ParStDip.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("coincide"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("La cartella dei documenti generati coincide con quella dei testi: il testo verrebbe "
                           "sovrascritto. Correggere i Parametri."));
  EXPECT_EQ(leggi(modelli + QStringLiteral("ParStDip.rtf")), prima);
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(FinestraDocumenti, UnaCorsaSenzaDipendentiLoDice) {
  QVDISTDO& f = apri();
  f.Cod_In.setText(QStringLiteral("ZZZZ"));
  f.Cod_Fi.setText(QStringLiteral("ZZZZ"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(QDir(documenti).entryList(QDir::Files).isEmpty());
}

TEST_F(FinestraDocumenti, LaListaDeiParametriDiDueDipendentiComeIlFileDiRiferimento) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Salva_File.setValue(1);
  scegliModello(f, QStringLiteral("ParStDip.rtf"));
  // The first document asks the 20 free values (each once: the box is ticked), the service (two of
  // the year: the second chosen) and the absence (the first); the second reuses the values and
  // asks only its service.
  rispondiValori(23, {1, 0}, {0});
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList());
  QStringList attesi;
  attesi << QStringLiteral("DS") << QStringLiteral("DA");
  for (int i = 0; i < 20; ++i) attesi << QStringLiteral("D");
  attesi << QStringLiteral("DS");
  QStringList ordinati = modi;
  std::sort(ordinati.begin(), ordinati.end());
  std::sort(attesi.begin(), attesi.end());
  EXPECT_EQ(ordinati, attesi);

  const QString primo = documenti + QStringLiteral("ZETA_DELLA_MARIA_ANNA_ParStDip.rtf");
  const QString secondo = documenti + QStringLiteral("ZETA_ROSSI_GIOVANNI_ParStDip.rtf");
  EXPECT_EQ(QDir(documenti).entryList(QDir::Files),
            QStringList({QStringLiteral("ZETA_DELLA_MARIA_ANNA_ParStDip.rtf"),
                         QStringLiteral("ZETA_ROSSI_GIOVANNI_ParStDip.rtf")}));
  EXPECT_EQ(host().documentsOpened(), QStringList({primo, secondo}));
  confrontaOro(primo, QStringLiteral("ZETA_DELLA_MARIA_ANNA_ParStDip.rtf"));
  confrontaOro(secondo, QStringLiteral("ZETA_ROSSI_GIOVANNI_ParStDip.rtf"));
  verificaDocumento(primo, modelli + QStringLiteral("ParStDip.rtf"),
                    {QStringLiteral("ZETA DELLA VALLE{1}"), QStringLiteral("Vedova"), QStringLiteral("IT-5 -X"),
                     QStringLiteral("MARZO"), QStringLiteral("Sosp.Totale"), QStringLiteral("Ufficio Postale"),
                     QStringLiteral("01/10/2024"), QStringLiteral("30/06/2025"), QStringLiteral("V3")});
  verificaDocumento(secondo, modelli + QStringLiteral("ParStDip.rtf"),
                    {QStringLiteral("ZETA ROSSI"), QStringLiteral("Vedovo"), QStringLiteral("ATA"),
                     QStringLiteral("Quietanza"), QStringLiteral("31/08/2025"), QStringLiteral("V3")});
}

TEST_F(FinestraDocumenti, LaLetteraAlMefSceglieLAssenzaInDuePassi) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Salva_File.setValue(1);
  ASSERT_TRUE(f.Stampa_Sel.choose(1));
  EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("Invio_Decreto_Assenza.rtf"));
  // 3 free values, the service and the two-step absence for her; the service for him.
  rispondiValori(6, {0, 0}, {0, 1});
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList());
  QStringList ordinati = modi;
  std::sort(ordinati.begin(), ordinati.end());
  EXPECT_EQ(ordinati, QString("D D D DAI DS DS").split(' '));
  const QString primo = documenti + QStringLiteral("ZETA_DELLA_MARIA_ANNA_Invio_Decreto_Assenza.rtf");
  const QString secondo = documenti + QStringLiteral("ZETA_ROSSI_GIOVANNI_Invio_Decreto_Assenza.rtf");
  confrontaOro(primo, QStringLiteral("ZETA_DELLA_MARIA_ANNA_Invio_Decreto_Assenza.rtf"));
  confrontaOro(secondo, QStringLiteral("ZETA_ROSSI_GIOVANNI_Invio_Decreto_Assenza.rtf"));
  verificaDocumento(primo, modelli + QStringLiteral("Invio_Decreto_Assenza.rtf"),
                    {QStringLiteral("01/10/2024"), QStringLiteral("31/01/2025"), QStringLiteral("01/02/2025"),
                     QStringLiteral("31/03/2025"), QStringLiteral("5700")});
  verificaDocumento(secondo, modelli + QStringLiteral("Invio_Decreto_Assenza.rtf"), {QStringLiteral("GIOVANNI")});
}

TEST_F(FinestraDocumenti, UnDocumentoApertoFaDomandareEAnnullaFinisceLaCorsa) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Salva_File.setValue(1);
  const QString modello = modelli + QStringLiteral("Semplice.rtf");
  {
    QFile t(modello);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1\\ansi\r\n103########################## 1#\r\n}\r\n");
  }
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Semplice.rtf"));
  {
    QFile lock(documenti + QStringLiteral(".~lock.ZETA_DELLA_MARIA_ANNA_Semplice.rtf#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  }
  host().answerMessage(mb::Cancel, QStringLiteral("Occorre chiuderlo"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Il documento di ZETA DELLA VALLE{1} MARIA ANNA\n\rOccorre chiuderlo per procedere con "
                           "l'elaborazione."));
  EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList());
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(FinestraDocumenti, SenzaSalvaDocumentiOgniDocumentoPrendeIlNomeDelTesto) {
  QVDISTDO& f = apri();
  soloZeta(f);
  const QString modello = modelli + QStringLiteral("Semplice.rtf");
  {
    QFile t(modello);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1\\ansi\r\n103########################## 2## 60###|\r\n}\r\n");
  }
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Semplice.rtf"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList());
  EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList({QStringLiteral("Semplice.rtf")}));
  // The last employee's document; code 60 is no field and disappears.
  EXPECT_EQ(leggi(documenti + QStringLiteral("Semplice.rtf")),
            QByteArray("{\\rtf1\\ansi\r\n") + QString("ZETA ROSSI").leftJustified(29).toLatin1() +
                QByteArray(" il  |\r\n}\r\n"));
  EXPECT_EQ(host().documentsOpened().size(), 2);
}

TEST_F(FinestraDocumenti, LaStampaPilotataTrattaSoloIDipendentiConfermati) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Salva_File.setValue(1);
  f.Pilota.setValue(1);
  {
    QFile t(modelli + QStringLiteral("Semplice.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1 100### 104##########}\r\n");
  }
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Semplice.rtf"));
  host().answerMessage(mb::No, QStringLiteral("Il Dipendente ZETA DELLA VALLE{1} MARIA ANNA soddisfa"));
  host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA ROSSI GIOVANNI soddisfa"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Stampa Pilotata"));
  EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList({QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")}));
  // The progressive counts only the employees treated.
  EXPECT_EQ(leggi(documenti + QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")),
            QByteArray("{\\rtf1      1 GIOVANNI     }\r\n"));
}

TEST_F(FinestraDocumenti, UnaSceltaChiusaSenzaOkLasciaIlCampoVuotoEIlServizioPredefinito) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Cod_Fi.setText(QStringLiteral("ZETA D"));
  f.Salva_File.setValue(1);
  {
    QFile t(modelli + QStringLiteral("Semplice.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1 85#####|85#####|151#########|200#########}\r\n");
  }
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Semplice.rtf"));
  const auto chiudi = [](output::Input_Va& d) { d.clickCloseBox(); };
  // The first free value is closed: the field stays blank and the code is asked again.
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), chiudi);
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [](output::Input_Va& d) {
    d.Testo_Input.setText(QStringLiteral("AB"));
    d.CmdOk.click();
  });
  // The service and the absence choices are closed: the default period, no absence.
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), chiudi);
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), chiudi);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList());
  EXPECT_EQ(leggi(documenti + QStringLiteral("ZETA_DELLA_MARIA_ANNA_Semplice.rtf")),
            QByteArray("{\\rtf1 ") + QByteArray(7, ' ') + "|AB" + QByteArray(5, ' ') + "|15/01/2025  |" +
                QByteArray(12, ' ') + "}\r\n");
}

TEST_F(FinestraDocumenti, UnaNuovaDefinizioneSalvataSiRitrovaAllaRiapertura) {
  {
    QVDISTDO& f = apri();
    ASSERT_TRUE(f.Nome_Testo.focus());
    ASSERT_TRUE(f.Nome_Testo.edit(QStringLiteral("Certificato.rtf")));
    ASSERT_TRUE(f.Intesta_Stampa.focus());
    f.Intesta_Stampa.setText(QStringLiteral("Certificato di servizio"));
    host().answerMessage(mb::Yes, QStringLiteral("E' stata impostata una nuova struttura"));
    ASSERT_TRUE(f.Salva_Stampa.click());
    EXPECT_EQ(f.Stampa_Sel.listCount(), 3);
    // Unchanged: nothing is asked.
    ASSERT_TRUE(f.Salva_Stampa.click());
    host().closeForm(f);
  }
  EXPECT_EQ(shell::Leggi_Ini(QStringLiteral("Selezione002"), {}, prints::staff_documents::Sezione_Documenti_Personale(),
                             fileIni()),
            QStringLiteral("|Certificato di servizio|Certificato.rtf|||||"));
  QVDISTDO& g = apri();
  ASSERT_EQ(g.Stampa_Sel.listCount(), 3);
  EXPECT_EQ(g.Stampa_Sel.list(2), QStringLiteral("003 - Certificato di servizio"));
  ASSERT_TRUE(g.Stampa_Sel.choose(2));
  EXPECT_EQ(g.Intesta_Stampa.text(), QStringLiteral("Certificato di servizio"));
  EXPECT_EQ(g.Arrays.Campi_Selezionati[0], QStringLiteral("Certificato.rtf"));
}

}  // namespace

namespace {

// A document that cannot be written, or a template that can no longer be read during the run:
// one message naming the run, the run ends there, and nothing half-written is left behind.
TEST_F(FinestraDocumenti, UnErroreDiScritturaODiLetturaSiMostraUnaVoltaEFinisceLaCorsa) {
  for (const bool scrittura : {true, false}) {
    SCOPED_TRACE(scrittura ? "cartella mancante" : "testo sparito");
    QVDISTDO& f = apri();
    soloZeta(f);
    f.Salva_File.setValue(1);
    f.Pilota.setValue(1);
    const QString modello = modelli + QStringLiteral("Semplice.rtf");
    {
      QFile t(modello);
      ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
      t.write("{\\rtf1 103##########}\r\n");
    }
    f.Leggi_Lista_Testi();
    scegliModello(f, QStringLiteral("Semplice.rtf"));
    const QString cartella = prova.cartella() + QStringLiteral("/manca/");
    if (scrittura) f.Path_File_Rtf = cartella;
    const std::size_t prima = host().messages().size();
    // The template goes away while the person answers the question on the first employee.
    host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA DELLA VALLE{1} MARIA ANNA soddisfa"), [&] {
      if (!scrittura) {
        ASSERT_TRUE(QFile::remove(modello));
      }
    });
    // A document that cannot be written is a runtime fault; a template gone is refused by its name.
    const QString atteso = scrittura
                               ? QStringLiteral("Si è verificato il seguente errore nella Sub Esamina_Record")
                               : QStringLiteral("Il testo <") + QDir::toNativeSeparators(modello) +
                                     QStringLiteral("> non esiste. Impossibile proseguire");
    host().answerMessage(mb::Ok, atteso);
    ASSERT_TRUE(f.CmdOk.click());
    ASSERT_EQ(host().messages().size(), prima + 2) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    const auto& messaggio = host().messages().back();
    EXPECT_TRUE(messaggio.text.startsWith(atteso)) << messaggio.text.toStdString();
    EXPECT_EQ(messaggio.style, scrittura ? mb::Critical : mb::Exclamation);
    EXPECT_TRUE(host().documentsOpened().isEmpty());
    EXPECT_FALSE(QDir(cartella).exists());
    EXPECT_EQ(QDir(documenti).entryList(QDir::Files | QDir::Hidden), QStringList());
    host().closeForm(f);
  }
}

// Without a program that opens RTF files each document is still written; the person is told, once
// per document, where the editor was looked for, and the run goes on.
TEST_F(FinestraDocumenti, SenzaUnEditorIDocumentiSonoScrittiELaCorsaProsegue) {
  QVDISTDO& f = apri();
  soloZeta(f);
  f.Salva_File.setValue(1);
  {
    QFile t(modelli + QStringLiteral("Semplice.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write("{\\rtf1 104##########}\r\n");
  }
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Semplice.rtf"));
  host().setOpenDocumentResult(false, QStringLiteral("nessun programma"));
  const QString testo = QStringLiteral(
      "L'editor del documento non è stato trovato e quindi non è possibile aprirlo.\r\nLa procedura lo ha cercato "
      "nel percorso:\r\n<lowriter>\r\nCorreggere il percorso di ricerca in Parametri:\r\n");
  host().answerMessage(mb::Ok, QStringLiteral("L'editor del documento"));
  host().answerMessage(mb::Ok, QStringLiteral("L'editor del documento"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList({testo, testo}));
  EXPECT_EQ(host().messages().back().style, mb::Information);
  EXPECT_EQ(QDir(documenti).entryList(QDir::Files),
            QStringList({QStringLiteral("ZETA_DELLA_MARIA_ANNA_Semplice.rtf"),
                         QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")}));
}

// The saved definitions as the shared file holds them: a full store is listed whole, as far as
// "Selezione200", with the notice; a value whose description is not closed stops the load.
TEST_F(FinestraDocumenti, LeDefinizioniSalvateFinoAllaDuecentesimaEUnaMalformataFermaIlCaricamento) {
  const QString sezione = prints::staff_documents::Sezione_Documenti_Personale();
  for (int i = 0; i <= 201; ++i)
    platform::ini::writeString(fileIni(), sezione,
                               QStringLiteral("Selezione%1").arg(i, 3, 10, QLatin1Char('0')),
                               QStringLiteral("|Stampa %1|ParStDip.rtf|||||").arg(i + 1));
  host().answerMessage(mb::Ok, QStringLiteral("] le stampe obsolete"));
  {
    QVDISTDO& f = apri();
    ASSERT_TRUE(f.isLoaded());
    ASSERT_EQ(f.Stampa_Sel.listCount(), 201);
    EXPECT_EQ(f.Stampa_Sel.list(200), QStringLiteral("201 - Stampa 201"));
    host().closeForm(f);
  }

  platform::ini::writeString(fileIni(), sezione, QStringLiteral("Selezione005"),
                             QStringLiteral("|Stampa senza fine"));
  host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella lettura del form:"));
  EXPECT_THROW(apri(), shell::Fine_Programma);
  EXPECT_EQ(host().messages().back().style, mb::Critical);
  EXPECT_EQ(host().findOpenForm(QStringLiteral("QVDISTDO")), nullptr);
}

// "&Fine": without a description the window just closes; with one, the definition is offered for
// saving first, and only Cancel keeps the window open, with the focus on the description.
TEST_F(FinestraDocumenti, FineOffreDiSalvareLaDefinizioneEAnnullaTieneApertaLaFinestra) {
  const QString sezione = prints::staff_documents::Sezione_Documenti_Personale();
  const auto salvata = [&](int n) {
    return shell::Leggi_Ini(QStringLiteral("Selezione%1").arg(n, 3, 10, QLatin1Char('0')), {}, sezione,
                            fileIni());
  };
  static constexpr const char* kNuova = "E' stata impostata una nuova struttura. Vuoi Salvarla ?";
  const QString primaDefinizione =
      QStringLiteral("|Lista dei parametri stampabili su documenti del Personale|ParStDip.rtf|||||");
  const struct {
    const char* caso;
    const char* descrizione;  // nullptr: the one of the first definition, as loaded
    const char* testo;        // nullptr: the template as loaded
    int risposta;             // -1: no question
    const char* domanda;
    bool resta_aperta;
    int posto;           // the key that must hold `attesa` afterwards
    const char* attesa;  // nullptr: the key stays empty
  } casi[] = {
      {"senza descrizione", "", nullptr, -1, "", false, 2, nullptr},
      {"definizione invariata", nullptr, nullptr, -1, "", false, 0,
       "|Lista dei parametri stampabili su documenti del Personale|ParStDip.rtf|||||"},
      {"nuova, Annulla", "Attestato", "Attestato.rtf", mb::Cancel, kNuova, true, 2, nullptr},
      {"nuova, No", "Attestato", "Attestato.rtf", mb::No, kNuova, false, 2, nullptr},
      {"nuova, Si", "Attestato", "Attestato.rtf", mb::Yes, kNuova, false, 2, "|Attestato|Attestato.rtf|||||"},
      {"modificata, Si", nullptr, "Attestato.rtf", mb::Yes,
       "La stampa (001 - Lista dei parametri stampabili su documenti del Personale) è stata modificata. Vuoi "
       "Sovrascriverla ?",
       false, 0, "|Lista dei parametri stampabili su documenti del Personale|Attestato.rtf|||||"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QVDISTDO& f = apri();
    ASSERT_TRUE(f.isLoaded());
    if (c.testo != nullptr) {
      ASSERT_TRUE(f.Nome_Testo.focus());
      ASSERT_TRUE(f.Nome_Testo.edit(QString::fromUtf8(c.testo)));
      ASSERT_TRUE(f.Intesta_Stampa.focus());
    }
    if (c.descrizione != nullptr) f.Intesta_Stampa.setText(QString::fromUtf8(c.descrizione));
    const std::size_t prima = host().messages().size();
    if (c.risposta >= 0) host().answerMessage(c.risposta, QString::fromUtf8(c.domanda));
    ASSERT_TRUE(f.CmdExit.click());
    ASSERT_EQ(host().messages().size(), prima + (c.risposta >= 0 ? 1 : 0));
    if (c.risposta >= 0) {
      EXPECT_EQ(host().messages().back().text, QString::fromUtf8(c.domanda))
          << host().messages().back().text.toStdString();
      EXPECT_EQ(host().messages().back().title, QStringLiteral("Attenzione!"));
    }
    EXPECT_EQ(salvata(c.posto), c.attesa == nullptr ? QString() : QString::fromUtf8(c.attesa));
    if (c.posto != 0) {
      EXPECT_EQ(salvata(0), primaDefinizione);
    }
    if (c.resta_aperta) {
      ASSERT_EQ(host().findOpenForm(QStringLiteral("QVDISTDO")), &f);
      EXPECT_TRUE(f.Intesta_Stampa.hasFocus());
      host().closeForm(f);
    }
    EXPECT_EQ(host().findOpenForm(QStringLiteral("QVDISTDO")), nullptr);
  }
}

// The previous employee's document still open in the word processor: the run asks to close it.
// OK tries the same employee again (the pilot question included, the progressive unchanged);
// Cancel ends the run, and the next employee gets no document.
TEST_F(FinestraDocumenti, IlDocumentoPrecedenteAncoraApertoOkRiprovaAnnullaRinuncia) {
  for (const bool riprova : {true, false}) {
    SCOPED_TRACE(riprova ? "OK" : "Annulla");
    QDir(documenti).removeRecursively();
    QDir().mkpath(documenti);
    QVDISTDO& f = apri();
    soloZeta(f);
    f.Salva_File.setValue(1);
    f.Pilota.setValue(1);
    {
      QFile t(modelli + QStringLiteral("Semplice.rtf"));
      ASSERT_TRUE(t.open(QIODevice::WriteOnly));
      t.write("{\\rtf1 100### 104##########}\r\n");
    }
    f.Leggi_Lista_Testi();
    scegliModello(f, QStringLiteral("Semplice.rtf"));
    const QString primo = QStringLiteral("ZETA_DELLA_MARIA_ANNA_Semplice.rtf");
    const QString blocco = documenti + QStringLiteral(".~lock.") + primo + QLatin1Char('#');
    const auto apre = [&] {
      QFile lock(blocco);
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    };
    const auto chiude = [&] { ASSERT_TRUE(QFile::remove(blocco)); };
    const QString domanda =
        QStringLiteral("Confermare con <OK> per procedere alla elaborazione di ZETA ROSSI GIOVANNI");
    const std::size_t prima = host().messages().size();
    const qsizetype aperti = host().documentsOpened().size();
    host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA DELLA VALLE{1} MARIA ANNA soddisfa"));
    // The person opens the first document while the second employee is asked for.
    host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA ROSSI GIOVANNI soddisfa"), apre);
    if (riprova) {
      // OK with the document still open: asked again; then closed, and OK goes on.
      host().answerMessage(mb::Ok, domanda);
      host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA ROSSI GIOVANNI soddisfa"));
      host().answerMessage(mb::Ok, domanda, chiude);
      host().answerMessage(mb::Yes, QStringLiteral("Il Dipendente ZETA ROSSI GIOVANNI soddisfa"));
    } else {
      host().answerMessage(mb::Cancel, domanda);
    }
    ASSERT_TRUE(f.CmdOk.click());
    const auto& messaggi = host().messages();
    ASSERT_EQ(messaggi.size(), prima + (riprova ? 6 : 3));
    const support::ScriptedHost::Message& questione = messaggi.at(prima + 2);
    EXPECT_EQ(questione.text, domanda + QStringLiteral("\n\r(Il documento del dipendente precedente <") +
                                  primo + QStringLiteral("> deve essere chiuso)"));
    EXPECT_EQ(questione.title, QStringLiteral("Stampa documento di altro dipendente"));
    EXPECT_EQ(questione.style, mb::OkCancel);
    EXPECT_EQ(leggi(documenti + primo), QByteArray("{\\rtf1      1 MARIA ANNA   }\r\n"));
    if (riprova) {
      EXPECT_EQ(QDir(documenti).entryList(QDir::Files),
                QStringList({primo, QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")}));
      // The second employee is still the second: the retries did not count him again.
      EXPECT_EQ(leggi(documenti + QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")),
                QByteArray("{\\rtf1      2 GIOVANNI     }\r\n"));
      EXPECT_EQ(
          host().documentsOpened().mid(aperti),
          QStringList({documenti + primo, documenti + QStringLiteral("ZETA_ROSSI_GIOVANNI_Semplice.rtf")}));
    } else {
      EXPECT_TRUE(QFile::remove(blocco));
      EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList({primo}));
      EXPECT_EQ(host().documentsOpened().mid(aperti), QStringList({documenti + primo}));
    }
    host().closeForm(f);
  }
}

}  // namespace

namespace {

// The demo database with the employees that show a staff document's cases.
class FinestraDocumentiDemo : public FinestraDocumenti {
 protected:
  FinestraDocumentiDemo() : FinestraDocumenti(opzioni()) {}
  static voved::OpzioniDemo opzioni() {
    voved::OpzioniDemo o;
    o.personaleDocumenti = true;
    return o;
  }
  void scriviModello(const QByteArray& testo) {
    QDir().mkpath(modelli);
    QFile t(modelli + QStringLiteral("Prova.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
    t.write(testo);
  }
};

// Who gets a document in the school year 2024/25 by the window's choices, and the marital status
// in the word of the employee's sex.
TEST_F(FinestraDocumentiDemo, LeSelezioniScelgonoIDipendentiDellAnno) {
  scriviModello("{\\rtf1 103########################## 112############|}\r\n");
  const struct {
    const char* caso;
    const char* anno;
    int tipo;  // Tp_st: 0 Doc., 1 Ata, 2 Doc.+Ata, 3 Estranei
    bool sospesi;
    QList<std::pair<const char*, const char*>> con;  // document name, marital status word
    QStringList senza;
  } casi[] = {
      {"docenti e ATA dell'anno",
       "2024",
       2,
       false,
       {{"DELL{ORTO_ROSANNA_Prova.rtf", "Coniugata"},
        {"SCARAMUZZI_GIANFRANCE_Prova.rtf", "Celibe"},
        {"MARINELLI_CHIARA_Prova.rtf", ""}},
       {"TARTAGLION_LETIZIA_Prova.rtf", "VENTURINI_ORNELLA_Prova.rtf", "FERRANTE_ALDO_Prova.rtf"}},
      {"solo ATA",
       "2024",
       1,
       false,
       {{"SCARAMUZZI_GIANFRANCE_Prova.rtf", "Celibe"}},
       {"DELL{ORTO_ROSANNA_Prova.rtf", "MARINELLI_CHIARA_Prova.rtf", "VENTURINI_ORNELLA_Prova.rtf"}},
      {"estranei",
       "2024",
       3,
       false,
       {{"TARTAGLION_LETIZIA_Prova.rtf", "Divorziata"}},
       {"DELL{ORTO_ROSANNA_Prova.rtf", "SCARAMUZZI_GIANFRANCE_Prova.rtf"}},
      {"sospesi",
       "2024",
       2,
       true,
       {{"VENTURINI_ORNELLA_Prova.rtf", "Separata"}},
       {"DELL{ORTO_ROSANNA_Prova.rtf", "FERRANTE_ALDO_Prova.rtf"}},
      {"l'anno dopo",
       "2025",
       0,
       false,
       {{"FERRANTE_ALDO_Prova.rtf", "Vedovo"}, {"MARINELLI_CHIARA_Prova.rtf", ""}},
       {"DELL{ORTO_ROSANNA_Prova.rtf", "TARTAGLION_LETIZIA_Prova.rtf", "SCARAMUZZI_GIANFRANCE_Prova.rtf"}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QDir(documenti).removeRecursively();
    QDir().mkpath(documenti);
    QVDISTDO& f = apri();
    f.Anno_Sc1.setText(QString::fromUtf8(c.anno));
    f.Scelta_Anno();
    ASSERT_TRUE(f.Tp_st(c.tipo).click());
    f.Sospesi.setValue(c.sospesi ? 1 : 0);
    f.Salva_File.setValue(1);
    f.Leggi_Lista_Testi();
    scegliModello(f, QStringLiteral("Prova.rtf"));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messageTexts(), QStringList());
    const QStringList scritti = QDir(documenti).entryList(QDir::Files);
    for (const auto& [nome, stato] : c.con) {
      SCOPED_TRACE(nome);
      ASSERT_TRUE(scritti.contains(QString::fromUtf8(nome)));
      const QByteArray byte = leggi(documenti + QString::fromUtf8(nome));
      const QString riga = platform::text::fromWindows1252(byte);
      EXPECT_TRUE(
          riga.contains(QLatin1Char(' ') + QString::fromUtf8(stato).leftJustified(15) + QLatin1Char('|')))
          << byte.constData();
    }
    for (const QString& nome : c.senza) EXPECT_FALSE(scritti.contains(nome)) << nome.toStdString();
    host().closeForm(f);
  }
}

// An employee with two services of the year at two schools: with a school chosen, the service
// there is the default one; the absences offered are those that end within the year.
TEST_F(FinestraDocumentiDemo, ConUnaScuolaSceltaIlServizioPredefinitoEQuelloDiQuellaScuola) {
  scriviModello("{\\rtf1 103########## 150####### 151####### 200####### 201#######|}\r\n");
  QVDISTDO& f = apri();
  f.Anno_Sc1.setText(QStringLiteral("2024"));
  f.Scelta_Anno();
  f.Cod_In.setText(QStringLiteral("DELL{"));
  f.Cod_Fi.setText(QStringLiteral("DELL{"));
  int scuola = -1;
  for (int i = 0; i < f.Scuola_Sel.listCount(); ++i)
    if (f.Scuola_Sel.list(i).endsWith(QLatin1String("PGMM812011"))) scuola = i;
  ASSERT_GT(scuola, 0);
  ASSERT_TRUE(f.Scuola_Sel.choose(scuola));
  f.Salva_File.setValue(1);
  f.Leggi_Lista_Testi();
  scegliModello(f, QStringLiteral("Prova.rtf"));
  QStringList servizi;
  QStringList assenze;
  // The service choice is closed: the default service stays; the first absence is chosen.
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [&](output::Input_Va& d) {
    for (int i = 0; i < d.Lista_Righe.listCount(); ++i) servizi << d.Lista_Righe.list(i);
    d.clickCloseBox();
  });
  host().onModal<output::Input_Va>(QStringLiteral("Input_Va"), [&](output::Input_Va& d) {
    for (int i = 0; i < d.Lista_Righe.listCount(); ++i) assenze << d.Lista_Righe.list(i);
    d.Lista_Righe.choose(0);
    d.CmdOk.click();
  });
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList())
      << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(servizi.size(), 2) << servizi.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(servizi.at(0).contains(QStringLiteral("PGEE812012")));
  EXPECT_TRUE(servizi.at(1).contains(QStringLiteral("PGMM812011")));
  // The absence that began in August and the one of February count; the one that ends in the
  // next school year does not.
  ASSERT_EQ(assenze.size(), 2) << assenze.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(assenze.at(0).contains(QStringLiteral("20/08/2024"))) << assenze.at(0).toStdString();
  EXPECT_TRUE(assenze.at(1).contains(QStringLiteral("01/02/2025"))) << assenze.at(1).toStdString();
  const QString documento = documenti + QStringLiteral("DELL{ORTO_ROSANNA_Prova.rtf");
  EXPECT_EQ(leggi(documento),
            QByteArray("{\\rtf1 DELL\\{ORTO     07/01/2025 30/06/2025 20/08/2024 10/09/2024|}\r\n"));
  verificaDocumento(documento, modelli + QStringLiteral("Prova.rtf"), {QStringLiteral("DELL{ORTO")});
}

// The run fed damaged copies of a shipped template: it never stops the program or hangs; a template
// that begins as RTF and is not whole is refused with its name and the line, leaving the documents
// folder as it was; any other makes whole documents, whose braces close when they are RTF.
TEST_F(FinestraDocumenti, UnTestoDanneggiatoNonDaDocumentiAMeta) {
  QVDISTDO& f = apri();
  soloZeta(f);
  // One employee: each copy makes one document.
  f.Cod_Fi.setText(QStringLiteral("ZETA D"));
  f.Salva_File.setValue(1);
  scegliModello(f, QStringLiteral("ParStDip.rtf"));
  const QString modello = modelli + QStringLiteral("ParStDip.rtf");
  const support::Mutatore mutatore(leggi(modello));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return int(mb::Ok); });
  host().onAnyModal([this](platform::Form& dialogo) { host().closeForm(dialogo); });
  const auto cartella = [this] {
    QMap<QString, QByteArray> file;
    QDirIterator it(documenti, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      file.insert(p, leggi(p));
    }
    return file;
  };
  support::Per_Ogni_Danno(mutatore, 150, [&](const support::Mutazione& m) {
    {
      QFile t(modello);
      ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
      t.write(m.dati);
    }
    const auto prima = cartella();
    const std::size_t da = host().messages().size();
    ASSERT_TRUE(f.CmdOk.click());
    QStringList errori;
    for (std::size_t i = da; i < host().messages().size(); ++i) {
      const QString& testo = host().messages()[i].text;
      // A code beyond the largest is told and the merge goes on.
      if (testo.startsWith(QStringLiteral("La variabile ")) &&
          testo.contains(QStringLiteral("non è impostata")))
        continue;
      errori << testo;
    }
    EXPECT_EQ(leggi(modello), m.dati) << "the template is only read";
    if (!errori.isEmpty()) {
      ASSERT_EQ(errori.size(), 1) << errori.join(QStringLiteral("\n---\n")).toStdString();
      // The window's own refusal, not a runtime box.
      EXPECT_EQ(host().messages().back().style, mb::Exclamation) << errori.first().toStdString();
      EXPECT_FALSE(errori.first().startsWith(QStringLiteral("Si è verificato")))
          << errori.first().toStdString();
      EXPECT_TRUE(errori.first().contains(QStringLiteral("Il testo <") + QDir::toNativeSeparators(modello) +
                                          QStringLiteral("> non è un documento RTF completo")))
          << errori.first().toStdString();
      EXPECT_TRUE(errori.first().contains(QRegularExpression(QStringLiteral("alla riga <\\d+>"))))
          << errori.first().toStdString();
      EXPECT_EQ(cartella(), prima);
      return;
    }
    const auto dopo = cartella();
    EXPECT_EQ(dopo.keys(), QStringList({documenti + QStringLiteral("ZETA_DELLA_MARIA_ANNA_ParStDip.rtf")}));
    for (const QByteArray& documento : dopo) {
      if (!documento.startsWith("{\\rtf")) continue;
      int graffe = 0;
      for (qsizetype k = 0; k < documento.size(); ++k) {
        if (documento.at(k) == '\\') {
          ++k;
        } else if (documento.at(k) == '{') {
          ++graffe;
        } else if (documento.at(k) == '}') {
          --graffe;
        }
      }
      EXPECT_EQ(graffe, 0);
    }
  });
}

}  // namespace
