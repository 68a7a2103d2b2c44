// The demo's supply teachers: each case of the salary computation has its teacher and month.

#include "output/list_rec.h"
#include "output/stampante.h"
#include "payroll/central/liste_cu.h"
#include "platform/ini/ini.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/opzioni_stampa_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;

voved::OpzioniDemo supplentiDemoCU() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class DemoSupplentiCU : public support::TestConAmbiente {
 protected:
  DemoSupplentiCU() : TestConAmbiente(supplentiDemoCU()) {}
};

TEST_F(DemoSupplentiCU, OgniSupplenteHaIlSuoCaso) {
  const int anno = supplentiDemoCU().annoScolastico;
  cu::Parametri_CU valori;
  short non_trovato = 0;
  cu::Leggi_Tb_sti_cu_par_brondal(ambiente(), non_trovato, 1, valori);
  ASSERT_EQ(non_trovato, 0);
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
  const Caso casi[] = {{"8801", anno, 10, 1, "30", " 0", false, false},
                       {"8802", anno, 11, 1, "30", " 3", true, false},
                       {"8803", anno, 11, 1, "30", " 0", true, false},
                       {"8804", anno, 12, 2, "1515", " 0 0", false, false},
                       {"8805", anno + 1, 2, 1, "30", " 0", false, false},
                       {"8806", anno, 10, 0, "", "", false, true}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.dip);
    cu::Contesto_Stipendi c(ambiente());
    cu::Carica_Parametri_Stipendi(valori[cu::Par_Stipendi], c.parametri);
    c.anno_lista = QString::number(k.anno);
    c.mese_lista = QString::number(k.mese);
    const QString dip = QString::fromLatin1(k.dip);
    const int giorni = cu::Giorni_Del_Mese_CU(k.anno, k.mese);
    short salta = 0;
    cu::Legge_Assenze_Mese(c, salta, dip, c.anno_lista, c.mese_lista, QString::number(giorni));
    QStringList righe;
    bool senza = false;
    cu::Legge_Servizi_Mese(c, salta, dip, c.anno_lista, c.mese_lista, giorni, righe, senza);
    EXPECT_EQ(salta, 0);
    EXPECT_EQ(senza, k.senza_qualifica);
    ASSERT_EQ(righe.size(), k.periodi + 1);
    QString pagati, ridotti;
    for (int n = 1; n <= k.periodi; ++n) {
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
  platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host().printer().current()));
  cu::Registra_Liste_Cedolino_Unico(ambiente());
  auto form = std::make_unique<cu::QVSTGECU>(ambiente(), QStringLiteral("S"), cu::Estensioni_Predefinite_QVSTGECU());
  cu::QVSTGECU& f = *form;
  host().showForm(std::move(form));
  f.T_Sel0.setText(QString::number(anno));
  f.T_Sel1.setText(QStringLiteral("10"));
  f.T_Sel30.setText(QStringLiteral("10"));
  f.T_Sel31.setText(QString::number(anno));
  QStringList titoli;
  host().onAnyModal([&](platform::Form& modale) {
    auto* lista = dynamic_cast<output::List_Rec*>(&modale);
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
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    messaggi << m.text;
    return platform::mb::Ok;
  });
  short salta = 0;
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
  for (const QString& riga : f.Righe_Lista()) codici << riga.mid(104, 16).trimmed();
  EXPECT_TRUE(codici.contains(QStringLiteral("8801")));
  EXPECT_TRUE(codici.contains(QStringLiteral("8802")));
  EXPECT_FALSE(codici.contains(QStringLiteral("8806")));
}

}  // namespace
