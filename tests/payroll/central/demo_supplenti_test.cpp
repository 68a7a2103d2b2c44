// The demo's supply teachers: each case of the salary computation has its teacher and month.

#include "output/list_rec.h"
#include "output/stampante.h"
#include "payroll/central/calcoli_stipendi_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/opzioni_stampa_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;

// Gives the fixture its options and the tests their school year, so the services looked for fall
// in the year of the demo's data.
voved::OpzioniDemo supplentiDemoCU() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class DemoSupplentiCU : public support::TestConAmbiente {
 protected:
  DemoSupplentiCU() : TestConAmbiente(supplentiDemoCU()) {}

  // The window of the list, on the printer of the test, with October of `anno` chosen for the loading.
  cu::QVSTGECU& finestraDiOttobre(int anno) {
    // The printer choice is written to the local settings before the window is created, so it is
    // already there when the window opens.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    cu::Registra_Liste_Cedolino_Unico(ambiente());
    auto form = std::make_unique<cu::QVSTGECU>(ambiente(), QStringLiteral("S"),
                                               cu::Estensioni_Predefinite_QVSTGECU());
    // The reference outlives the move below, as ownership passes to the host while the window
    // stays where it is.
    cu::QVSTGECU& f = *form;
    host().showForm(std::move(form));
    // When the person types, leaving T_Sel0 and T_Sel1 also fills T_Sel31 and T_Sel30. Here the
    // texts are set directly, so all four fields are given.
    f.T_Sel0.setText(QString::number(anno));
    f.T_Sel1.setText(QStringLiteral("10"));
    f.T_Sel30.setText(QStringLiteral("10"));
    f.T_Sel31.setText(QString::number(anno));
    return f;
  }
};

// Runs the month's computation without a window: parameters, absences and services go through one
// context for each teacher, and the resulting period lines are compared with the table.
TEST_F(DemoSupplentiCU, OgniSupplenteHaIlSuoCaso) {
  const int anno = supplentiDemoCU().annoScolastico;
  cu::Parametri_CU valori;
  short non_trovato = 0;
  cu::Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, valori);
  ASSERT_EQ(non_trovato, 0);
  // pagati and ridotti hold two characters for each period, joined: "1515" is two periods of 15
  // days, and " 0 0" is two periods with no reduced day.
  struct Caso {
    const char* dip;
    int anno;
    int mese;
    int periodi;
    const char* pagati;   // days paid of each period
    const char* ridotti;  // days at reduced pay
    bool assegno;
    bool senza_qualifica;
  };
  // The months span the school year, so February belongs to anno + 1. Its full month is still
  // expected as 30 paid days, like the others.
  const Caso casi[] = {{"005401", anno, 10, 1, "30", " 0", false, false},
                       {"005402", anno, 11, 1, "30", " 3", true, false},
                       {"005403", anno, 11, 1, "30", " 0", true, false},
                       {"005404", anno, 12, 2, "1515", " 0 0", false, false},
                       {"005405", anno + 1, 2, 1, "30", " 0", false, false},
                       {"005406", anno, 10, 0, "", "", false, true}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.dip);
    // A new context for each teacher, so that no absence or service of the previous one is carried
    // into this computation.
    cu::Contesto_Stipendi c(ambiente());
    cu::Carica_Parametri_Stipendi(valori[cu::Par_Stipendi], c.parametri);
    c.anno_lista = QString::number(k.anno);
    c.mese_lista = QString::number(k.mese);
    const QString dip = QString::fromLatin1(k.dip);
    const int giorni = cu::Giorni_Del_Mese_CU(k.anno, k.mese);
    short salta = 0;
    // The absences go into the context before the services are read with it. Both calls take the
    // same teacher, year and month.
    cu::Legge_Assenze_Mese(c, salta, dip, c.anno_lista, c.mese_lista, QString::number(giorni));
    QStringList righe;
    bool senza = false;
    cu::Legge_Servizi_Mese(c, salta, dip, c.anno_lista, c.mese_lista, giorni, righe, senza);
    EXPECT_EQ(salta, 0);
    EXPECT_EQ(senza, k.senza_qualifica);
    // Element 0 is not a period, hence one element more than the periods: 2 periods make 3
    // elements, and the teacher without a qualification leaves just 1. Fatal, because the loop
    // indexes up to k.periodi.
    ASSERT_EQ(righe.size(), k.periodi + 1);
    QString pagati, ridotti;
    for (int n = 1; n <= k.periodi; ++n) {
      // Cut at the fixed width of two without trimming, so a single digit keeps its blank and " 3"
      // matches the table.
      pagati += righe[n].mid(cu::Riga_Periodo::Pos_Giorni_Pagati, 2);
      ridotti += righe[n].mid(cu::Riga_Periodo::Pos_Giorni_Ridotti, 2);
      EXPECT_EQ(righe[n].size(), cu::Riga_Periodo::Lunghezza);
      EXPECT_NE(cu::Riga_Periodo::Importo(righe[n], 2), QStringLiteral("0"));  // the IVC of the parameters
      // The special allowance is a monthly amount, below the month's salary it is paid beside.
      const auto importo = [&](int i) {
        return cu::Riga_Periodo::Importo(righe[n], i).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
      };
      EXPECT_GT(importo(1), 0);
      EXPECT_LT(importo(1), importo(0)) << righe[n].toStdString();
      // Tests both directions: the amount at index 4 must be there for the teachers with the
      // allowance and must be "0" for the others.
      EXPECT_EQ(cu::Riga_Periodo::Importo(righe[n], 4) != QStringLiteral("0"), k.assegno) << righe[n].toStdString();
    }
    EXPECT_EQ(pagati, QString::fromLatin1(k.pagati));
    EXPECT_EQ(ridotti, QString::fromLatin1(k.ridotti));
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

// "Carica Lista" for October: the teachers with school-paid services in the month are shown for
// confirmation and become rows; the teacher with a blank level is told.
TEST_F(DemoSupplentiCU, CaricaListaDiOttobre) {
  const int anno = supplentiDemoCU().annoScolastico;
  cu::QVSTGECU& f = finestraDiOttobre(anno);
  QStringList titoli;
  // Answers each modal window of the loading. A list with more than one line is confirmed on the
  // line at index 1, otherwise it is cancelled.
  host().onAnyModal([&](platform::Form& modale) {
    auto* lista = dynamic_cast<output::List_Rec*>(&modale);
    // Inside a lambda a fatal check leaves only the lambda. The test goes on, already marked as
    // failed.
    ASSERT_NE(lista, nullptr);
    titoli << lista->caption();
    if (lista->Lista.listCount() > 1) {
      ASSERT_TRUE(lista->Lista.choose(1));
      lista->CmdOk.click();
    } else {
      lista->CmdAnnulla.click();
    }
  });
  QStringList messaggi;
  // Messages are collected and answered with Ok, then judged after the loading, so one more
  // message does not interrupt it.
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    messaggi << m.text;
    return platform::mb::Ok;
  });
  short salta = 0;
  // The flag tells the window that rows come from the loading. It is raised just around the call
  // and lowered afterwards, as the next test relies on computing a row with it at 0.
  f.Caricamento_Da_Servizi = 1;
  cu::Carica_Lista(f, salta);
  f.Caricamento_Da_Servizi = 0;
  EXPECT_TRUE(titoli.contains(QStringLiteral("Lista Supplenze di: FERRARI GIULIA"))) << titoli.join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(titoli.contains(QStringLiteral("Lista Supplenze di: ESPOSITO MARCO")));
  EXPECT_FALSE(titoli.contains(QStringLiteral("Lista Supplenze di: ROMANO CHIARA")));  // from November
  EXPECT_TRUE(messaggi.contains(QStringLiteral(
      "Attenzione!!! Si presume che la qualifica indicata su una o più nomine che seguono non sia Correta")));
  for (const QString& m : messaggi) EXPECT_FALSE(m.startsWith(QStringLiteral("Il Supplente Indicato"))) << m.toStdString();
  QStringList codici;
  // The code of the beneficiary occupies the 16 characters from position 104 of the line, padded
  // with blanks.
  for (const QString& riga : f.Righe_Lista()) codici << riga.mid(104, 16).trimmed();
  EXPECT_TRUE(codici.contains(QStringLiteral("005401")));
  EXPECT_TRUE(codici.contains(QStringLiteral("005402")));
  // This teacher has no usable level, so he is left out of the rows.
  EXPECT_FALSE(codici.contains(QStringLiteral("005406")));
}

// "Carica Lista" of more teachers than one of the loading's reads takes by their codes: each
// teacher's name and absences come from the read of his part, and his row is the one his own
// computation (the code typed in the row, outside the loading) gives.
TEST_F(DemoSupplentiCU, CaricaListaDiPiuDiCinquecentoSupplenti) {
  const int anno = supplentiDemoCU().annoScolastico;
  // One more than five hundred, so the second read has exactly one teacher, the one with index
  // 500.
  constexpr int quanti = 501;
  platform::db::Connessione& db = ambiente().connessione();
  // One transaction for the deletion and the 1503 inserts, three for each teacher. Services of the
  // same category are removed first, so that the loading finds one service for each teacher added
  // here.
  db.beginTrans();
  db.execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_cat = 'N01'"));
  for (int i = 0; i < quanti; ++i) {
    // Padded to four digits, so 7 becomes T0007 and the order of the texts is the order of the
    // numbers. The checks on the first and last titles depend on it.
    const QString id = QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
    db.execute(
        QStringLiteral(
            "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc, fs_dip_doc_ata, "
            "fs_dip_estr_amm, fs_dip_sosp) VALUES (?, ?, 'PROVA', 'SPPSPP80A01H501X', 'D', 'N', '0')"),
        {id, QStringLiteral("SUPPL%1").arg(i, 4, 10, QLatin1Char('0'))});
    db.execute(
        QStringLiteral(
            "INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fs_scol_anno1, fs_scol_anno2, "
            "fd_scol_ini, "
            "fd_scol_end, fd_scol_dec_eco, fs_scol_ord_sc, fs_scol_doc_ata, fs_scol_cat, fs_scol_liv, "
            "fs_scol_pag, fn_scol_ore_cont, fn_scol_ore_comp, fs_scol_catted, fs_scol_prot_cont) VALUES "
            "(?, '000001', ?, ?, ?, ?, ?, 'MM', '0', 'N01', 'K5', ' ', 18, 0, '1', ?)"),
        {id, QString::number(anno), QString::number(anno + 1), QDate(anno, 10, 1), QDate(anno, 10, 31),
         QDate(anno, 10, 1), QString::number(7000 + i)});
    // The last teacher's absence is his part's own: a day at 30 %.
    db.execute(
        QStringLiteral(
            "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
            "fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, "
            "fi_assdip_gg3, fn_assdip_perc3, fs_assdip_sc) VALUES (?, ?, ?, 'MAL', 1, ?, 0, 0, 0, 0, '0')"),
        {id, QDate(anno, 10, 6), QDate(anno, 10, 6), i == quanti - 1 ? 30 : 100});
  }
  db.commitTrans();
  cu::QVSTGECU& f = finestraDiOttobre(anno);
  QStringList titoli;
  // No cancel here: each teacher has a service covering October, so a list without a line at index
  // 1 is a failure.
  host().onAnyModal([&](platform::Form& modale) {
    auto* lista = dynamic_cast<output::List_Rec*>(&modale);
    ASSERT_NE(lista, nullptr);
    titoli << lista->caption();
    ASSERT_TRUE(lista->Lista.choose(1));
    lista->CmdOk.click();
  });
  // The demo's chapter does not hold so many rows: that is all the office is told.
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    // Checked on each message, so a different text fails the test however many messages come.
    EXPECT_EQ(m.text,
              QStringLiteral("Attenzione!!! è stata superata la disponibilità sul Capitolo di spesa."));
    return platform::mb::Ok;
  });
  short salta = 0;
  f.Caricamento_Da_Servizi = 1;
  cu::Carica_Lista(f, salta);
  f.Caricamento_Da_Servizi = 0;
  // One confirmation for each teacher. A teacher lost or read twice at the border between the two
  // reads would change this count.
  ASSERT_EQ(titoli.size(), quanti);
  EXPECT_EQ(titoli.first(), QStringLiteral("Lista Supplenze di: SUPPL0000 PROVA"));
  EXPECT_EQ(titoli.last(), QStringLiteral("Lista Supplenze di: SUPPL0500 PROVA"));
  // Kept in a list of its own, because List_Comp is emptied below for the single computations.
  const QStringList caricate = f.Righe_Lista();
  ASSERT_EQ(caricate.size(), quanti);
  // Reads the reduced days back from the period line kept in the row's note, two characters wide.
  const auto ridotti = [](const QString& riga) {
    return cu::Riga_Lista_CU::Leggi(riga).nota.mid(cu::Riga_Periodo::Pos_Giorni_Ridotti, 2);
  };
  EXPECT_EQ(ridotti(caricate.first()), QStringLiteral(" 0"));
  // Only the last teacher was given 30 % on his day of absence, so " 1" proves that the second
  // read's absences reached him, and " 0" that they did not reach the first.
  EXPECT_EQ(ridotti(caricate.last()), QStringLiteral(" 1"));
  // The first and the last teacher of the first part, the one of the second, each computed alone.
  for (const int i : {0, quanti - 2, quanti - 1}) {
    const QString id = QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0'));
    SCOPED_TRACE(id.toStdString());
    // Emptied on each turn, so the row to compare is the only one and stands at index 0.
    f.List_Comp.clear();
    f.R_Com0.setText(id);
    // The name is set by hand because the code is not typed by a person and the field's lookup is
    // not relied upon.
    f.Des_Dip.setCaption(QStringLiteral("SUPPL%1 PROVA").arg(i, 4, 10, QLatin1Char('0')));
    cu::Calcoli_X_Stipendi(f, salta, id);
    ASSERT_EQ(f.List_Comp.listCount(), 1);
    // Compared from the name onwards: the start of the line holds the row number, which is 1 here
    // and 501 for the last teacher in the loaded list.
    EXPECT_EQ(f.List_Comp.list(0).mid(cu::Riga_Lista_CU::Pos_Nome),
              caricate.at(i).mid(cu::Riga_Lista_CU::Pos_Nome));
  }
}

}  // namespace
