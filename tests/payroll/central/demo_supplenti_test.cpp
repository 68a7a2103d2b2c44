// The demo's supply teachers: each case of the salary computation has its teacher and month.

#include "payroll/central/parametri_cu.h"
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
      EXPECT_EQ(cu::Riga_Periodo::Importo(righe[n], 4) != QStringLiteral("0"), k.assegno) << righe[n].toStdString();
    }
    EXPECT_EQ(pagati, QString::fromLatin1(k.pagati));
    EXPECT_EQ(ridotti, QString::fromLatin1(k.ridotti));
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

}  // namespace
