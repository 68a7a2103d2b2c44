#pragma once

// The monthly-returns window on a fixture of the tests' database, run from its "&OK": year 2031 (the
// demo rows stay out), employee 990001 ROSSI paid in March with his INPS withholding, the output
// folder under the test's folder.

#include "returns/monthly/esecuzione.h"

#include "output/dispositivo.h"
#include "platform/text/codec.h"
#include "returns/finestra/prova_finestra.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>

namespace prova_esecuzione {

using namespace returns::monthly;
namespace mb = platform::mb;

class EsecuzioneDm10 : public prova_finestra::ProvaFinestra {
 protected:
  void SetUp() override {
    ProvaFinestra::SetUp();
    uscita = prova.cartella() + QStringLiteral("/uscita/");
    for (int anno : {2024, 2031}) parametri(anno);
    esegui("UPDATE tb_usr_user SET fs_user_cod_fis = '94012340549', fs_user_cap = '06100', fs_user_tel = "
           "'075123456' WHERE fs_user_id = '0001'");
    esegui("INSERT OR REPLACE INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_fisc) VALUES "
           "('000123', 'VERDI', 'LUCA', 'M', 'VRDLCU60A01G478Z'), ('000456', 'NERI', 'ANNA', 'F', "
           "'NRENNA65A41G478W'), ('990001', 'ROSSI', 'MARIO', 'M', 'RSSMRA70A01G478X')");
    esegui("INSERT OR REPLACE INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('0001', '81245')");
    esegui("INSERT OR REPLACE INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) VALUES "
           "('0002', '0', 'INPS CONTRIBUTI')");
    esegui("INSERT OR REPLACE INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('9901', 'STIPENDIO')");
    esegui("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, "
           "fi_rst_g_inps, fi_rst_s_inps) VALUES ('990001', '2031', '03', 'PGIC81200X', '9901', 26, 4)");
    esegui("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
           "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, "
           "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('990001', '2031', '03', "
           "'PGIC81200X', '9901', '0002', 1000, 9, 24, 90, 240, 0, 0, '2031')");
  }
  // The year's parameters: institute 0001, head 000123, withholding 0002, sender 000456.
  void parametri(int anno) {
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Parametri, prova_finestra::kGenerali);
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Comp_Ordin,
           QStringLiteral("12345678905501123450100000000000001FT01PT02"));
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Path_Files, uscita);
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Codice_Ateco, QStringLiteral("852000"));
    scrivi(returns::Sezione_770(anno), returns::Chiave_Codici_770, prova_finestra::k770);
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }

  // The app's runs of the window's three jobs.
  static Esecuzioni_QVSTDM10 esecuzioniApp() {
    Esecuzioni_QVSTDM10 e;
    e.Lavori[Lavoro_DM10] = [](QVSTDM10& f) { Esegui_Corsa_DM10(f); };
    e.Lavori[Lavoro_Emens] = [](QVSTDM10& f) { Esegui_Corsa_Xml(f); };
    e.Lavori[Lavoro_UniEmens] = [](QVSTDM10& f) { Esegui_Corsa_Xml(f); };
    return e;
  }
  // The window with runs `e`, on year 2031 and job `lavoro`.
  QVSTDM10& mostraDm10(const Esecuzioni_QVSTDM10& e, int lavoro) {
    auto form = std::make_unique<QVSTDM10>(ambiente(), dialogo(), e);
    QVSTDM10& f = *form;
    host().showForm(std::move(form));
    EXPECT_TRUE(f.Anno_Sel.focus());
    f.Anno_Sel.setText(QStringLiteral("2031"));
    f.Cod_In.focus();
    EXPECT_TRUE(f.Tp_st(lavoro).click());
    return f;
  }
  QVSTDM10& apriDm10(int lavoro = Lavoro_DM10) {
    QVSTDM10& f = mostraDm10(esecuzioniApp(), lavoro);
    f.Mese_Sel.setListIndex(2);
    f.dstampa(2).setValue(true);
    return f;
  }
  static bool benFormato(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) xml.readNext();
    return !xml.hasError();
  }
  // The XML files under `cartella`, in the order they are found.
  static QStringList fileXml(const QString& cartella) {
    QStringList files;
    QDirIterator it(cartella, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
  }
  // Every file under `cartella`, for a failure's message.
  static QString tutti(const QString& cartella) {
    QStringList files;
    QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files.join(QLatin1Char(' '));
  }
  static QString leggi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<assente>");
    return platform::text::fromWindows1252(file.readAll());
  }

  // The element vocabulary of the install (the program's folder is set when the window opens).
  void copiaElementi() {
    const QDir programma(prova.cartella() + QStringLiteral("/installazione"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"),
                            programma.filePath(QStringLiteral("Elementi.txt"))));
  }
  // 990001's service of the whole month.
  void servizioDelMese() {
    esegui("INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_istl_k, "
           "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg, fdc_triv_ore, "
           "fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis) "
           "VALUES (9900001, '990001', '2031', '03', 'PGIC81200X', '9901', '0001', 'R', '2031-03-01', '2031-03-31', 31, "
           "31, 18, 18, 'D1', 'PGIC81200X', 1500, 45, 125, 3.75)");
  }
  // NERI's service of the month, from the 10th.
  void servizioSecondaDipendente() {
    esegui("INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_istl_k, "
           "fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg, fdc_triv_ore, "
           "fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis) "
           "VALUES (9900002, '000456', '2031', '03', 'PGIC81200X', '9901', '0001', 'R', '2031-03-10', '2031-03-31', 22, "
           "22, 18, 18, 'D1', 'PGIC81200X', 1200, 40, 85, 2.9)");
  }
  // A second employee of the month, NERI ANNA, paid under the same structure with her INPS
  // withholding, so a listing holds a man and a woman.
  void secondaDipendente() {
    esegui("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, "
           "fi_rst_g_inps, fi_rst_s_inps) VALUES ('000456', '2031', '03', 'PGIC81200X', '9901', 20, 3)");
    esegui("INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
           "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, "
           "fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) VALUES ('000456', '2031', '03', "
           "'PGIC81200X', '9901', '0002', 812.35, 9, 24, 73.11, 194.96, 0, 0, '2031')");
  }
  // The preview's own folder; its file is the listing as the preview shows it.
  QString impostaTempVideo() {
    const QString temp = prova.cartella() + QStringLiteral("/temp/");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
    return temp + output::Nome_File_Video;
  }
  static QByteArray byte(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<assente>");
  }
  // Against tests/data/returns/dm10/<nome>; with BRONDAL_AGGIORNA_ORO set the file is written instead.
  static void confrontaOro(const QString& nome, const QByteArray& scritti) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/returns/dm10");
    const QString percorso = cartella + QLatin1Char('/') + nome;
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(scritti);
      return;
    }
    EXPECT_EQ(byte(percorso), scritti) << nome.toStdString();
  }

  QString uscita;
};

}  // namespace prova_esecuzione
