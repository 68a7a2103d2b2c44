#pragma once

// The field dialogs of the staff print, shown modally on a set of print arrays as the window
// leaves them after its load.

#include "output/array_stampa.h"
#include "platform/ambiente/ambiente.h"
#include "platform/forms/form.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <functional>

namespace prova_dialoghi {

namespace mb = platform::mb;

class ProvaDialoghi : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& sel = arrays.Selezioni_Stampa;
    sel[1] = QString(33, QLatin1Char('0'));
    sel[2] = QString(16, QLatin1Char('0')) + QString(16, QLatin1Char(' ')) + QStringLiteral("000");
    sel[4] = prints::staff::Export_Non_Impostato;
    for (std::size_t k = 0; k < 5; ++k) {
      arrays.Lunghezze_Campi_Aree[k] = prints::staff::Lunghezze_Predefinite()[k];
      prints::staff::Dividi_Lunghezze(arrays.Lunghezze_Campi_Aree[k], arrays.Lunghezze.area(int(k)));
    }
    for (std::size_t k = 0; k < 4; ++k)
      arrays.Parametri_Form[k] = prints::staff::Parametri_TFR_Predefiniti()[k];
    arrays.Parametri_Form[4] = prints::staff::Parametro_Data_CodMe(QStringLiteral("PGIC81200X"));
  }

  // Shows the dialog modally; `script` plays the person and must close it.
  template <class D>
  void mostra(D& dialogo, std::function<void(D&)> script) {
    host().onModal<D>(dialogo.name(), std::move(script));
    host().showModal(dialogo);
  }

  // Ticks the boxes of `codici` in turn, as the person clicks them.
  template <class Array>
  static void spunta(const Array& caselle, std::initializer_list<int> codici) {
    for (const int c : codici) ASSERT_TRUE(caselle(c).tick()) << c;
  }

  const support::ScriptedHost::Message& ultimoMessaggio() { return host().messages().back(); }

  output::Array_Stampa arrays;
};

}  // namespace prova_dialoghi
