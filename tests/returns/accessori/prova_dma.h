/*
 * Stages the accessory-pay return window on a demo environment, ready for a test to open it and
 * read back what it produced. SetUp writes the printer, year, element vocabulary, clock,
 * parameters and database rows first, so a test calls apri only after changing what it needs.
 * Parameters travel through one shared ini file, rows through the environment's connection. A
 * callback stands in for the parameter dialog, noting the year asked for. Results come back as ini
 * values, file bytes compared with golden files, or preview pages.
 */
#pragma once

// The accessory-pay return window on the demo database, with liquidations of its own in 2011 and
// 2012 (years the demo does not pay), as its tests drive it.

#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds PrintTo by argument-dependent lookup, so it stands in the global namespace
// beside QString; inside prova_dma the lookup would miss it.
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_dma {

namespace mb = platform::mb;
using returns::accessori::QVST_DMA;

// The message that ends a run.
inline const QString kTermina = QStringLiteral("Elaborazione Termina.");

// Institute 0001 (the demo's), head of institute 000123, INPS withholding 0002, sender 000456.
inline const QString kGenerali = QStringLiteral("0001      000123    0002      000456    ");
inline const QString kOrdinari = QStringLiteral("1234567890550112345CA00000000000001FT01PT02");
// The digits differ from those of kOrdinari, so output shows which of the two keys a value came
// from.
inline const QString kAccessori = QStringLiteral("9876543210660154321CA00000000000002FT03PT04");

class ProvaDma : public support::TestConAmbiente {
 protected:
  ProvaDma() = default;
  // TEST_F builds its fixture with the default constructor, so a test needing other demo options
  // derives a fixture that passes them here.
  explicit ProvaDma(const voved::OpzioniDemo& opzioni) : support::TestConAmbiente(opzioni) {}

  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    annoArea(2012);
    // The shipped element vocabulary in the program's folder.
    const QString programma = shell::Leggi_Path_Programma(ambiente());
    // QFile::copy creates no folders, so the target folder must exist first; nor does it overwrite
    // an Elementi.txt already there.
    QDir().mkpath(programma);
    QFile::copy(QStringLiteral(BRONDAL_BUILD_DATA_DIR "/Elementi.txt"), programma + QStringLiteral("Elementi.txt"));
    // The day falls in the month after the March 2012 liquidations.
    impostaGiorno(QDate(2012, 4, 16));
    QDir().mkpath(ambiente().percorsi().toNative(QStringLiteral("C:\\")));
    scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("01234567897"));
    for (const int anno : {2011, 2012}) scriviParametri(anno);
    righeBase();
  }

  // The year selected in the work area of the returns.
  void annoArea(int anno) {
    // The lookup ignores case because the name on disk may be spelled differently from RET.INI on
    // a case-sensitive file system.
    const QString area = platform::paths::findCaseInsensitive(QDir(prova.cartellaVoved()).filePath(QStringLiteral("RET.INI")));
    platform::ini::writeString(area, QStringLiteral("Application"), QStringLiteral("AppSelAnno"), QString::number(anno));
  }

  QString file() { return shell::File_Ini_Condiviso(ambiente()); }
  // The default "<assente>" lets a test tell a missing key from one that is present but empty.
  QString leggi(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(file(), sezione, chiave, QStringLiteral("<assente>"));
  }
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(file(), sezione, chiave, valore);
  }
  // A test calls this again to replace one year's values. The default generali holds four values,
  // each padded with blanks to ten characters, so a replacement should keep those columns.
  void scriviParametri(int anno, const QString& generali = kGenerali) {
    const QString s = returns::Sezione_Dm10(anno);
    scrivi(s, returns::Chiave_Parametri, generali);
    scrivi(s, returns::Chiave_Comp_Ordin, kOrdinari);
    scrivi(s, returns::Chiave_Comp_Acces, kAccessori);
    scrivi(s, returns::Chiave_Path_Files, QStringLiteral("C:\\EXPORT\\"));
    // In the list written next, eighty zeros come first, so A021 takes the last four of 84
    // characters; it is found only by a reader that goes through the whole list.
    scrivi(s, returns::Chiave_Codice_Ateco, QStringLiteral("853100"));
    // Structure A021 among those the DMA leaves out.
    scrivi(s, returns::Chiave_Strutture_Su_V1, QString(80, QLatin1Char('0')) + QStringLiteral("A021"));
  }

  void esegui(const QString& sql, const QVariantList& valori = {}) { ambiente().connessione().execute(sql, valori); }

  void dipendente(const QString& id, const QString& cognome, const QString& nome, const QString& cf) {
    // Deleting first lets the helper replace a person the demo already has, or one set earlier in
    // the same test. Sex and birth date are the same for everybody.
    esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fs_dip_sex, "
                          "fd_dip_dnasc) VALUES (?, ?, ?, ?, ?, ?)"),
           {id, cognome, nome, cf, QStringLiteral("F"), QDate(1970, 1, 1)});
  }
  void struttura(const QString& id, const QString& descrizione) {
    esegui(QStringLiteral("DELETE FROM tb_sti_stru_liq WHERE fs_strl_id = ?"), {id});
    esegui(QStringLiteral("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES (?, ?)"), {id, descrizione});
  }
  // A liquidation of school PGIC81200X.
  void liquidazione(const QString& dip, int anno, int mese, const QString& strl, const QString& cat,
                    const QString& qual) {
    // Nothing is deleted first, so calls add up. A withholding belongs to this row through the
    // same employee, year, month, school and structure; year and month are stored as text, the
    // month with two digits.
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                          "fs_rst_strl_id, fs_rst_cat, fs_rst_qual_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {dip, QString::number(anno), mese2(mese), QStringLiteral("PGIC81200X"), strl, cat, qual});
  }
  // The amounts are stored as given, with no calculation or check between them, and the other keys
  // must repeat those of the liquidation.
  void ritenuta(const QString& dip, int anno, int mese, const QString& strl, const QString& rit, double impo,
                double dat, double dipendente) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
                          "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dat, fdc_rtir_rit_dip) VALUES "
                          "(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {dip, QString::number(anno), mese2(mese), QStringLiteral("PGIC81200X"), strl, rit, impo, dat, dipendente});
  }
  // 3 becomes "03" and 12 stays "12".
  static QString mese2(int m) { return QString::number(m).rightJustified(2, QLatin1Char('0')); }

  // The people and the institute's INPDAP code; the liquidations of the golden runs.
  void righeBase() {
    // This id and 000456 below are the ones kGenerali names, so both people must be in the table.
    dipendente(QStringLiteral("000123"), QStringLiteral("PRESIDE"), QStringLiteral("ANNA"),
               QStringLiteral("PRSNNA60A41G478X"));
    dipendente(QStringLiteral("000456"), QStringLiteral("INVIO"), QStringLiteral("MARCO"),
               QStringLiteral("NVIMRC70A01G478Y"));
    // The apostrophe reaches the table through a bound value, so it needs no doubling; pasted into
    // the SQL text it would end the string.
    dipendente(QStringLiteral("001001"), QStringLiteral("D'ANGELO"), QStringLiteral("MARIA"),
               QStringLiteral("DNGMRA70A41G478Z"));
    // The accented letter makes the character encoding visible when output is compared byte by
    // byte.
    dipendente(QStringLiteral("001002"), QStringLiteral("CANTÙ"), QStringLiteral("LUCA"),
               QStringLiteral("CNTLCU75B02G478W"));
    dipendente(QStringLiteral("001003"), QStringLiteral("BIANCHI"), QStringLiteral("ELENA"),
               QStringLiteral("BNCLNE80C43G478V"));
    esegui(QStringLiteral("DELETE FROM tb_sti_par_ist WHERE fs_pist_user_id = '0001'"));
    // The blanks around the code are part of the stored value.
    esegui(QStringLiteral("INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('0001', ' 123456 ')"));
    struttura(QStringLiteral("A006"), QStringLiteral("COMPENSI ACCESSORI"));
    struttura(QStringLiteral("A007"), QStringLiteral("FONDO ISTITUTO"));
    struttura(QStringLiteral("A021"), QStringLiteral("NON SU DMA"));
    const QString a6 = QStringLiteral("A006");
    const QString a7 = QStringLiteral("A007");
    // March 2012: two structures of one employee (codes 1 and 10 in the first), a credit-fund only
    // liquidation of a qualification without INPDAP code, a code-6 row without contributions.
    liquidazione(QStringLiteral("001001"), 2012, 3, a6, QStringLiteral("N01"), QStringLiteral("K1"));
    // Code 0001 rows of A006 and A007 keep 24.2 and 8.8 percent of the amount, which helps when
    // checking totals by hand: 242 and 88 on 1000, 48.4 and 17.6 on 200.
    ritenuta(QStringLiteral("001001"), 2012, 3, a6, QStringLiteral("0001"), 1000, 242, 88);
    ritenuta(QStringLiteral("001001"), 2012, 3, a6, QStringLiteral("0010"), 1000, 10, 10);
    liquidazione(QStringLiteral("001001"), 2012, 3, a7, QStringLiteral("N08"), QStringLiteral("K2"));
    ritenuta(QStringLiteral("001001"), 2012, 3, a7, QStringLiteral("0001"), 200, 48.4, 17.6);
    // V8 is the qualification for which Leggi_Id_Qualifica finds nothing.
    liquidazione(QStringLiteral("001002"), 2012, 3, a6, QStringLiteral("N02"), QStringLiteral("V8"));
    ritenuta(QStringLiteral("001002"), 2012, 3, a6, QStringLiteral("0006"), 500, 0, 12.5);
    liquidazione(QStringLiteral("001003"), 2012, 3, a6, QStringLiteral("R01"), QStringLiteral("K9"));
    ritenuta(QStringLiteral("001003"), 2012, 3, a6, QStringLiteral("0006"), 300, 0, 0);
    // A021 is on the list written by scriviParametri, so these 700 would stand out in the totals
    // if the structure were not skipped.
    liquidazione(QStringLiteral("001003"), 2012, 3, QStringLiteral("A021"), QStringLiteral("R01"), QStringLiteral("K9"));
    ritenuta(QStringLiteral("001003"), 2012, 3, QStringLiteral("A021"), QStringLiteral("0001"), 700, 100, 50);
    // 2011: one employee in two months, another with a negative liquidation.
    liquidazione(QStringLiteral("001001"), 2011, 7, a6, QStringLiteral("N02"), QStringLiteral("U2"));
    ritenuta(QStringLiteral("001001"), 2011, 7, a6, QStringLiteral("0001"), 400, 96.8, 35.2);
    // Nomination and qualification both differ from July, so the two months of this employee
    // cannot pass for one position.
    liquidazione(QStringLiteral("001001"), 2011, 9, a6, QStringLiteral("R01"), QStringLiteral("K9"));
    ritenuta(QStringLiteral("001001"), 2011, 9, a6, QStringLiteral("0001"), 100, 24.2, 8.8);
    ritenuta(QStringLiteral("001001"), 2011, 9, a6, QStringLiteral("0020"), 100, 0, 2.5);
    liquidazione(QStringLiteral("001002"), 2011, 7, a6, QStringLiteral("N01"), QStringLiteral("T1"));
    ritenuta(QStringLiteral("001002"), 2011, 7, a6, QStringLiteral("0001"), -50, -12.1, -4.4);
  }

  // The callback captures this, so the fixture must outlive the window that holds it.
  returns::monthly::Mostra_ParDm10 dialogo() {
    return [this](int anno, int, returns::Parametri_Form&) {
      // The year is noted before the choice below, so a refused request is counted too.
      anniDialogo << anno;
      if (scriveDialogo) {
        scriviParametri(anno);
        return true;
      }
      return false;
    };
  }

  // The reference is taken before the move, which leaves form empty. From then on the host owns
  // the window, and the reference is good only while the window exists.
  QVST_DMA& apri() {
    auto form = std::make_unique<QVST_DMA>(ambiente(), dialogo());
    QVST_DMA& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  void impostaGiorno(const QDate& giorno) {
    // The day is captured by value because the clock is called long after this method has
    // returned.
    ambiente().impostaOrologio([giorno] { return QDateTime(giorno, QTime(9, 0)); });
  }

  QString nativo(const QString& windows) { return ambiente().percorsi().toNative(windows); }
  QString fileXml(const QString& nome) { return nativo(QStringLiteral("C:\\EXPORT\\UniEMensInd\\") + nome); }

  // A file that cannot be opened gives "<assente>", which a comparison does not mistake for an
  // empty file.
  static QByteArray leggiByte(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
  }

  // The preview's records, trailing blanks dropped, page by page; the preview is closed.
  QList<QStringList> chiudiVideo() {
    // The list stays empty when no preview is open. Pages are numbered from 1.
    QList<QStringList> pagine;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return pagine;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) {
      QStringList righe;
      for (QString r : video->Righe_Pagina(p)) {
        while (r.endsWith(QLatin1Char(' '))) r.chop(1);
        righe << r;
      }
      pagine << righe;
    }
    // The records have been copied by now; video must not be used after this call.
    host().closeForm(*video);
    return pagine;
  }

  // Compares bytes with tests/data/returns/accessori/<nome>; with BRONDAL_AGGIORNA_ORO set the
  // file is written instead.
  static void confrontaOro(const QString& nome, const QByteArray& byte) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/returns/accessori/") + nome;
    // In this mode nothing is compared, so a passing run says nothing about the output.
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(byte);
      return;
    }
    const QByteArray attesi = leggiByte(percorso);
    const QList<QByteArray> a = attesi.split('\n');
    const QList<QByteArray> o = byte.split('\n');
    // Going line by line names the first line that differs. Past the end of the shorter list
    // value(i) gives an empty array, so no index check is needed.
    for (qsizetype i = 0; i < std::max(a.size(), o.size()); ++i)
      ASSERT_EQ(a.value(i).toStdString(), o.value(i).toStdString()) << nome.toStdString() << " riga " << i + 1;
    // Catches what the loop lets through: "a\n" splits into "a" and an empty piece, which equals
    // the missing second piece of "a".
    ASSERT_EQ(attesi, byte);
  }

  QList<int> anniDialogo;
  bool scriveDialogo = false;
};

}  // namespace prova_dma
