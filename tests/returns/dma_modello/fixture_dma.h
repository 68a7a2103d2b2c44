/*
 * Fills the tables that the write-back reads, builds the parameters of a run and compares the
 * resulting rows with a golden file. SetUp inserts the rows before each test body, which can then
 * add or change rows through esegui. The constants are bound into those inserts and also used in
 * the tests' expected values, so the two stay in step, while the golden files hold fixed bytes and
 * do not follow a change.
 */
#pragma once

// A small institute of its own for the DMA write-back tests: its user row, parameters and
// municipalities, and three employees (one with municipalities and an apostrophe, one without a
// municipality of birth, one missing from the staff table is simply not inserted).

#include "returns/dma/chiavi_dma.h"
#include "support/ambiente_prova.h"
#include "support/python_sistema.h"
#include "tabelle_prova.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace dma_prova {

inline const QString kIstituto = QStringLiteral("9001");
inline const QString kCfIstituto = QStringLiteral("00743110157");
inline const QString kCfDicast = QStringLiteral("80185250588");
inline const QString kDipendente = QStringLiteral("900101");
// An Italian fiscal code encodes birth date, sex and municipality, so it has to agree with the
// employee's row: 70E52 is 12 May 1970 for a woman (12 + 40 = 52), and A345 is the cadastral code
// of T00001.
inline const QString kCfDipendente = QStringLiteral("DNGMRA70E52A345L");
inline const QString kSenzaNascita = QStringLiteral("900102");
inline const QString kCfSenzaNascita = QStringLiteral("RSSMRA80A01H501U");

class FixtureDma : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) "
        "VALUES ('T00001', 'L''AQUILA', 'AQ', 'A345'), ('T00002', 'ROMA', 'RM', 'H501')"));
    esegui(QStringLiteral(
               "INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, "
               "fs_user_cod_fis, fs_user_com_id, fs_user_ordine, fs_user_indi, fs_user_cap, fs_user_tel, "
               "fs_user_fax, fs_user_email) VALUES (?, 'IC', 'G. MAZZINI', 'AQIC80000X', ?, 'T00001', "
               "'IC', 'VIA ROMA 1', '67100', '0862 12.34/5', '0862.123456', 'aqic80000x@istruzione.it')"),
           {kIstituto, kCfIstituto});
    esegui(QStringLiteral("INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES (?, '12345')"),
           {kIstituto});
    esegui(QStringLiteral(
               "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fd_dip_dnasc, "
               "fs_dip_cnasc_id, fs_dip_cod_fisc, fs_dip_res_via, fs_dip_res_comune, fs_dip_res_cap, "
               "fs_dip_email) VALUES (?, 'D''ANGELO', 'MARIA', 'F', '1970-05-12', 'T00001', ?, "
               "'VIA DELL''ORTO 3', 'T00002', '0153', 'maria.dangelo@example.it')"),
           {kDipendente, kCfDipendente});
    // The column for the municipality of birth is left out of the insert, although the fiscal code
    // itself ends with H501 and its check letter.
    esegui(QStringLiteral(
               "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fd_dip_dnasc, "
               "fs_dip_cod_fisc, fs_dip_res_comune, fs_dip_res_cap) VALUES (?, 'ROSSI', 'MARIO', 'M', "
               "'1980-01-01', ?, 'T00002', '00184')"),
           {kSenzaNascita, kCfSenzaNascita});
  }
  void esegui(const QString& sql, const QVariantList& p = {}) { ambiente().connessione().execute(sql, p); }

  // The month is passed as 1 to 12 but stored as an index from zero: the default 3 gives 2, and
  // the rows carry "03".
  returns::dma::Parametri_DMA parametri(int mese = 3) const {
    returns::dma::Parametri_DMA p;
    p.Istituto = kIstituto;
    p.Capo = kDipendente;
    p.Anno = QStringLiteral("2012");
    p.Mese_Indice = mese - 1;
    p.Cf_Dicast = kCfDicast;
    p.Cf_Amm_ne = QStringLiteral("97321610582");
    p.Codice_Ateco = QStringLiteral("852000");
    return p;
  }
};

// Both tables as CSV, in key order, compared byte for byte with tests/data/returns/dma_modello/<nome>.
// On a difference the dump is left in the build folder to be looked at.
inline void confrontaGolden(platform::Ambiente& ambiente, const QString& nome) {
  QString testo =
      QStringLiteral("tabella;id;key;anno;anno_sel;mese;key1;key2;stbst_id;gru;stbcam_id;scam;cam_s\r\n");
  // The order is fixed, all rows of the "t" table before those of "dma", because the comparison is
  // byte for byte.
  for (const char* t : {"t", "dma"})
    for (const QString& r : righe(ambiente, QString::fromLatin1(t)))
      testo +=
          QStringLiteral("tb_sti_st_mod_") + QLatin1String(t) + QLatin1Char(';') + r + QStringLiteral("\r\n");
  const QByteArray attuale = testo.toUtf8();
  QFile atteso(QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_modello/") + nome);
  // A golden file that cannot be opened counts as empty. The dump has at least its heading line,
  // so the two differ, the dump is written and the test fails.
  const QByteArray letto = atteso.open(QIODevice::ReadOnly) ? atteso.readAll() : QByteArray();
  if (letto != attuale) {
    const QString cartella = QStringLiteral(BRONDAL_BUILD_DIR "/golden_dma_modello/");
    QDir().mkpath(cartella);
    QFile f(cartella + nome);
    if (f.open(QIODevice::WriteOnly)) f.write(attuale);
  }
  // The texts are compared rather than the bytes so that a failure prints readable lines. It does
  // not stop the test, and the checks after it still run.
  EXPECT_EQ(QString::fromUtf8(letto), testo) << nome.toStdString();
}

using support::stdnum;

}  // namespace dma_prova
